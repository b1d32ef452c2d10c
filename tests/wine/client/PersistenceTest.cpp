// What a container stores of the control and reads back: only the version 1.0 (0x10000), through
// a stream, a block of memory or a storage; a store too short to hold it is refused, not taken.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wine/client/Automation.h"

namespace client {
namespace {

constexpr DWORD kVersion = 0x10000;

class PersistenceTest : public testing::Test {
 protected:
  ComPtr<IDispatch> control = NewControl();
};

ComPtr<IStream> MemoryStream() {
  ComPtr<IStream> stream;
  Require(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()), "CreateStreamOnHGlobal");
  return stream;
}

// The stream's bytes from its start.
std::vector<unsigned char> Contents(IStream& stream) {
  STATSTG stat{};
  Require(stream.Stat(&stat, STATFLAG_NONAME), "Stat");
  std::vector<unsigned char> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
  Require(stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), "Seek");
  ULONG read = 0;
  if (!bytes.empty()) Require(stream.Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), "Read");
  Require(stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), "Seek");
  return bytes;
}

const std::vector<unsigned char> kVersionBytes = {0x00, 0x00, 0x01, 0x00};

TEST_F(PersistenceTest, AStreamHoldsTheVersionAndLoadsBack) {
  const auto persist = Query<IPersistStreamInit>(control.Get(), IID_IPersistStreamInit);
  ULARGE_INTEGER size{};
  EXPECT_EQ(S_OK, persist->GetSizeMax(&size));
  EXPECT_EQ(sizeof kVersion, size.QuadPart);
  const ComPtr<IStream> stream = MemoryStream();
  ASSERT_EQ(S_OK, persist->Save(stream.Get(), TRUE));
  EXPECT_EQ(kVersionBytes, Contents(*stream.Get()));
  EXPECT_EQ(S_OK, Query<IPersistStreamInit>(NewControl().Get(), IID_IPersistStreamInit)->Load(stream.Get()));
  EXPECT_TRUE(FAILED(persist->Load(MemoryStream().Get()))) << "an empty stream";
}

TEST_F(PersistenceTest, MemoryMustHoldTheVersion) {
  const auto persist = Query<IPersistMemory>(control.Get(), IID_IPersistMemory);
  unsigned char block[8] = {};
  EXPECT_EQ(S_OK, persist->Save(block, TRUE, sizeof block));
  EXPECT_EQ(0, std::memcmp(block, kVersionBytes.data(), kVersionBytes.size()));
  EXPECT_EQ(S_OK, persist->Load(block, sizeof kVersion));
  EXPECT_EQ(E_INVALIDARG, persist->Save(block, TRUE, 2));
  EXPECT_TRUE(FAILED(persist->Load(block, 2)));
}

TEST_F(PersistenceTest, AStorageHoldsTheVersionAndLoadsBack) {
  ComPtr<ILockBytes> bytes;
  ASSERT_EQ(S_OK, CreateILockBytesOnHGlobal(nullptr, TRUE, bytes.Receive()));
  ComPtr<IStorage> storage;
  ASSERT_EQ(S_OK, StgCreateDocfileOnILockBytes(bytes.Get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                               storage.Receive()));
  const auto persist = Query<IPersistStorage>(control.Get(), IID_IPersistStorage);
  EXPECT_TRUE(FAILED(persist->Load(storage.Get()))) << "a storage with nothing of the control";
  ASSERT_EQ(S_OK, persist->Save(storage.Get(), TRUE));
  EXPECT_EQ(S_OK, persist->SaveCompleted(nullptr));
  EXPECT_EQ(S_OK, Query<IPersistStorage>(NewControl().Get(), IID_IPersistStorage)->Load(storage.Get()));
}

}  // namespace
}  // namespace client
