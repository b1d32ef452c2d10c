// What containers other than a script host ask of the control's connection points: the one
// connection point, of _DQuorinFormatEvents, listed by EnumConnectionPoints, and the advised sinks
// with their cookies listed by EnumConnections; every reference an enumerator hands out is the
// caller's, and the sinks get all of theirs back.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wine/client/Automation.h"
#include "tests/wine/client/CountingSink.h"
#include "tests/wine/client/Identities.h"

namespace client {
namespace {

// The cookie and sink of every connection the enumerator lists from its start.
std::vector<std::pair<DWORD, IUnknown*>> Listed(IEnumConnections& connections) {
  std::vector<std::pair<DWORD, IUnknown*>> listed;
  EXPECT_EQ(S_OK, connections.Reset());
  CONNECTDATA data{};
  while (connections.Next(1, &data, nullptr) == S_OK) {
    listed.emplace_back(data.dwCookie, data.pUnk);
    data.pUnk->Release();
  }
  return listed;
}

TEST(ConnectionEnumerationTest, TheControlListsItsOneConnectionPoint) {
  const ComPtr<IDispatch> control = NewControl();
  const auto container = Query<IConnectionPointContainer>(control.Get(), IID_IConnectionPointContainer);
  ComPtr<IEnumConnectionPoints> points;
  ASSERT_EQ(S_OK, container->EnumConnectionPoints(points.Receive()));

  IConnectionPoint* fetched[2] = {};
  ULONG count = 0;
  EXPECT_EQ(S_FALSE, points->Next(2, fetched, &count));
  ASSERT_EQ(1u, count);
  const ComPtr<IConnectionPoint> point = ComPtr<IConnectionPoint>::Adopt(fetched[0]);
  IID iid = GUID_NULL;
  EXPECT_EQ(S_OK, point->GetConnectionInterface(&iid));
  EXPECT_TRUE(iid == ParseGuid(kEventIid));
  ComPtr<IConnectionPointContainer> owner;
  EXPECT_EQ(S_OK, point->GetConnectionPointContainer(owner.Receive()));
  EXPECT_EQ(container.Get(), owner.Get());

  // At the end; a clone starts where its original is; Reset and Skip move within the one point.
  EXPECT_EQ(S_FALSE, points->Next(1, fetched, nullptr));
  ComPtr<IEnumConnectionPoints> clone;
  ASSERT_EQ(S_OK, points->Clone(clone.Receive()));
  EXPECT_EQ(S_FALSE, clone->Next(1, fetched, nullptr));
  EXPECT_EQ(S_OK, clone->Reset());
  EXPECT_EQ(S_OK, clone->Skip(1));
  EXPECT_EQ(S_FALSE, clone->Skip(1));
  EXPECT_EQ(E_INVALIDARG, points->Next(2, fetched, nullptr));
}

TEST(ConnectionEnumerationTest, EnumConnectionsListsTheAdvisedSinksUntilUnadvised) {
  CountingSink first{CountingSink::Answers::EventInterface};
  CountingSink second{CountingSink::Answers::DispatchOnly};
  {
    const ComPtr<IDispatch> control = NewControl();
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(S_OK, Query<IConnectionPointContainer>(control.Get(), IID_IConnectionPointContainer)
                        ->FindConnectionPoint(ParseGuid(kEventIid), point.Receive()));
    ComPtr<IEnumConnections> none;
    ASSERT_EQ(S_OK, point->EnumConnections(none.Receive()));
    EXPECT_TRUE(Listed(*none.Get()).empty());

    DWORD firstCookie = 0, secondCookie = 0;
    ASSERT_EQ(S_OK, point->Advise(&first, &firstCookie));
    ASSERT_EQ(S_OK, point->Advise(&second, &secondCookie));
    ComPtr<IEnumConnections> both;
    ASSERT_EQ(S_OK, point->EnumConnections(both.Receive()));
    using Listing = std::vector<std::pair<DWORD, IUnknown*>>;
    EXPECT_EQ((Listing{{firstCookie, &first}, {secondCookie, &second}}), Listed(*both.Get()));

    ASSERT_EQ(S_OK, point->Unadvise(firstCookie));
    ComPtr<IEnumConnections> one;
    ASSERT_EQ(S_OK, point->EnumConnections(one.Receive()));
    EXPECT_EQ((Listing{{secondCookie, &second}}), Listed(*one.Get()));
    // An enumerator lists the connections as they were when it was made.
    EXPECT_EQ(2u, Listed(*both.Get()).size());
  }
  EXPECT_EQ(0, first.References());
  EXPECT_EQ(0, second.References());
}

}  // namespace
}  // namespace client
