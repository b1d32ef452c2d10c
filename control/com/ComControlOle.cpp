// The control's embedding, view and persistence interfaces: an invisible control that draws
// nothing, has a hidden window of its own while active in place, shows its property page for the
// Properties verb and persists only its version.
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "com/Bstr.h"
#include "com/ComError.h"
#include "control/Identity.h"
#include "control/com/ComControl.h"
#include "control/com/GuidConversion.h"

namespace control::com {

using namespace ::com;
namespace {

constexpr DWORD kVersion = identity::kPersistenceVersion;
const wchar_t kVersionProperty[] = L"_Version";
const wchar_t kContentsStream[] = L"Contents";

// A stored version is read and not checked further: the control keeps no other state.
HRESULT ReadVersion(IStream* stream) {
  DWORD version = 0;
  ULONG read = 0;
  const HRESULT hr = stream->Read(&version, sizeof version, &read);
  if (FAILED(hr)) return hr;
  return read == sizeof version ? S_OK : E_FAIL;
}

HRESULT WriteVersion(IStream* stream) {
  ULONG written = 0;
  return stream->Write(&kVersion, sizeof kVersion, &written);
}

}  // namespace

// IOleObject

HRESULT STDMETHODCALLTYPE ComControl::SetClientSite(IOleClientSite* site) {
  clientSite_ = ComPtr<IOleClientSite>::Share(site);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::GetClientSite(IOleClientSite** site) {
  if (site == nullptr) return E_POINTER;
  *site = ComPtr<IOleClientSite>(clientSite_).Detach();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

HRESULT STDMETHODCALLTYPE ComControl::Close(DWORD) {
  InPlaceDeactivate();
  if (adviseHolder_) adviseHolder_->SendOnClose();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE ComControl::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE ComControl::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE ComControl::GetClipboardData(DWORD, IDataObject** data) {
  if (data) *data = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE ComControl::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent,
                                             LPCRECT position) {
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE: break;
    case OLEIVERB_HIDE: return InPlaceDeactivate();
    case OLEIVERB_PROPERTIES: return ShowPropertyFrame(parent);
    case OLEIVERB_OPEN: return OLEOBJ_S_CANNOT_DOVERB_NOW;
    default: return OLEOBJ_S_INVALIDVERB;
  }
  if (inPlaceActive_) return S_OK;
  ComPtr<IOleClientSite> activeSite = site ? ComPtr<IOleClientSite>::Share(site) : clientSite_;
  const ComPtr<IOleInPlaceSite> inPlaceSite = activeSite.TryQuery<IOleInPlaceSite>(IID_IOleInPlaceSite);
  if (!inPlaceSite) return S_OK;  // a container that does not place controls in place
  if (inPlaceSite->CanInPlaceActivate() != S_OK) return E_FAIL;
  const HRESULT hr = inPlaceSite->OnInPlaceActivate();
  if (FAILED(hr)) return hr;
  inPlaceActive_ = true;
  OpenWindow(*inPlaceSite.Get(), parent, position);
  return S_OK;
}

// The window goes where the site says; the verb's own parent and place stand in for a site that
// cannot say. A control active in place without a window still works: its boxes are owned by none.
void ComControl::OpenWindow(IOleInPlaceSite& site, HWND parent, LPCRECT position) {
  HWND siteWindow = nullptr;
  if (SUCCEEDED(site.GetWindow(&siteWindow)) && siteWindow != nullptr) parent = siteWindow;
  if (parent == nullptr) return;
  ComPtr<IOleInPlaceFrame> frame;
  ComPtr<IOleInPlaceUIWindow> document;
  RECT place = position ? *position : RECT{}, clip{};
  OLEINPLACEFRAMEINFO frameInfo{};
  frameInfo.cb = sizeof frameInfo;
  RECT sitePlace{};
  if (SUCCEEDED(site.GetWindowContext(frame.Receive(), document.Receive(), &sitePlace, &clip, &frameInfo)))
    place = sitePlace;
  try {
    window_.emplace(parent, place);
    messageBox_.OwnBy(window_->Handle());
  } catch (const std::exception&) {
    window_.reset();  // active in place without one: GetWindow answers E_FAIL, boxes have no owner
  }
}

HRESULT ComControl::ShowPropertyFrame(HWND parent) {
  CAUUID pages{};
  const HRESULT hr = GetPages(&pages);
  if (FAILED(hr)) return hr;
  const std::unique_ptr<GUID, decltype(&CoTaskMemFree)> ownedPages(pages.pElems, &CoTaskMemFree);
  // The modal frame of the pages ISpecifyPropertyPages names, over this control, captioned with
  // its type name; it returns when the user closes it.
  IUnknown* objects[] = {static_cast<IDispatch*>(this)};
  const std::u16string caption(identity::kControlTypeName);
  return OleCreatePropertyFrame(parent, 0, 0, Wide(caption), 1, objects, pages.cElems, pages.pElems,
                                LOCALE_USER_DEFAULT, 0, nullptr);
}

HRESULT STDMETHODCALLTYPE ComControl::EnumVerbs(IEnumOLEVERB** verbs) {
  if (verbs) *verbs = nullptr;
  return OLE_S_USEREG;
}

HRESULT STDMETHODCALLTYPE ComControl::Update() { return S_OK; }
HRESULT STDMETHODCALLTYPE ComControl::IsUpToDate() { return S_OK; }

HRESULT STDMETHODCALLTYPE ComControl::GetUserClassID(CLSID* clsid) { return GetClassID(clsid); }

HRESULT STDMETHODCALLTYPE ComControl::GetUserType(DWORD, LPOLESTR* name) {
  if (name) *name = nullptr;
  return OLE_S_USEREG;
}

HRESULT STDMETHODCALLTYPE ComControl::SetExtent(DWORD aspect, SIZEL* size) {
  if (size == nullptr) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  extent_ = *size;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::GetExtent(DWORD aspect, SIZEL* size) {
  if (size == nullptr) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *size = extent_;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::Advise(IAdviseSink* sink, DWORD* connection) {
  if (!adviseHolder_) {
    const HRESULT hr = CreateOleAdviseHolder(adviseHolder_.Receive());
    if (FAILED(hr)) return hr;
  }
  return adviseHolder_->Advise(sink, connection);
}

HRESULT STDMETHODCALLTYPE ComControl::Unadvise(DWORD connection) {
  if (!adviseHolder_) return OLE_E_NOCONNECTION;
  return adviseHolder_->Unadvise(connection);
}

HRESULT STDMETHODCALLTYPE ComControl::EnumAdvise(IEnumSTATDATA** advise) {
  if (advise) *advise = nullptr;
  return adviseHolder_ ? adviseHolder_->EnumAdvise(advise) : E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE ComControl::GetMiscStatus(DWORD, DWORD* status) {
  if (status == nullptr) return E_POINTER;
  *status = identity::kMiscStatus;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }

// IOleWindow, IOleInPlaceObject: the control's window while active in place.

HRESULT STDMETHODCALLTYPE ComControl::GetWindow(HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = window_ ? window_->Handle() : nullptr;
  return window_ ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE ComControl::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE ComControl::InPlaceDeactivate() {
  if (!inPlaceActive_) return S_OK;
  inPlaceActive_ = false;
  messageBox_.OwnBy(nullptr);
  window_.reset();
  if (const auto site = clientSite_.TryQuery<IOleInPlaceSite>(IID_IOleInPlaceSite)) site->OnInPlaceDeactivate();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::UIDeactivate() { return S_OK; }
HRESULT STDMETHODCALLTYPE ComControl::SetObjectRects(LPCRECT position, LPCRECT) {
  if (window_ && position) window_->Place(*position);
  return S_OK;
}
HRESULT STDMETHODCALLTYPE ComControl::ReactivateAndUndo() { return E_NOTIMPL; }

// IOleControl: no mnemonics, no ambient properties of interest.

HRESULT STDMETHODCALLTYPE ComControl::GetControlInfo(CONTROLINFO* info) {
  if (info == nullptr) return E_POINTER;
  info->cb = sizeof(CONTROLINFO);
  info->hAccel = nullptr;
  info->cAccel = 0;
  info->dwFlags = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::OnMnemonic(MSG*) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE ComControl::OnAmbientPropertyChange(DISPID) { return S_OK; }
HRESULT STDMETHODCALLTYPE ComControl::FreezeEvents(BOOL) { return S_OK; }

// IViewObject2: the control draws nothing of its own.

HRESULT STDMETHODCALLTYPE ComControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC drawDc, LPCRECTL bounds,
                                           LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (drawDc == nullptr || bounds == nullptr) return E_INVALIDARG;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) {
  if (colors) *colors = nullptr;
  return S_FALSE;
}

HRESULT STDMETHODCALLTYPE ComControl::Freeze(DWORD, LONG, void*, DWORD* freeze) {
  if (freeze) *freeze = 0;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE ComControl::Unfreeze(DWORD) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE ComControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
  viewSink_ = ComPtr<IAdviseSink>::Share(sink);
  viewAspects_ = aspects;
  viewFlags_ = flags;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  if (aspects) *aspects = viewAspects_;
  if (flags) *flags = viewFlags_;
  if (sink) *sink = ComPtr<IAdviseSink>(viewSink_).Detach();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
  return GetExtent(aspect, size);
}

// Persistence

HRESULT STDMETHODCALLTYPE ComControl::GetClassID(CLSID* clsid) {
  if (clsid == nullptr) return E_POINTER;
  *clsid = ToGuid(identity::kControlClsid);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::IsDirty() { return S_FALSE; }

HRESULT STDMETHODCALLTYPE ComControl::Load(IStream* stream) {
  if (stream == nullptr) return E_POINTER;
  return ReadVersion(stream);
}

HRESULT STDMETHODCALLTYPE ComControl::Save(IStream* stream, BOOL) {
  if (stream == nullptr) return E_POINTER;
  return WriteVersion(stream);
}

HRESULT STDMETHODCALLTYPE ComControl::GetSizeMax(ULARGE_INTEGER* size) {
  if (size == nullptr) return E_POINTER;
  size->QuadPart = sizeof kVersion;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::InitNew() { return S_OK; }

HRESULT STDMETHODCALLTYPE ComControl::Load(IPropertyBag* bag, IErrorLog* log) {
  if (bag == nullptr) return E_POINTER;
  // A page's object tag usually carries no parameters at all: a missing version is fine.
  VARIANT version;
  VariantInit(&version);
  V_VT(&version) = VT_I4;
  bag->Read(kVersionProperty, &version, log);
  VariantClear(&version);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::Save(IPropertyBag* bag, BOOL, BOOL) {
  if (bag == nullptr) return E_POINTER;
  VARIANT version;
  VariantInit(&version);
  V_VT(&version) = VT_I4;
  V_I4(&version) = static_cast<LONG>(kVersion);
  return bag->Write(kVersionProperty, &version);
}

HRESULT STDMETHODCALLTYPE ComControl::InitNew(IStorage*) { return S_OK; }

HRESULT STDMETHODCALLTYPE ComControl::Load(IStorage* storage) {
  if (storage == nullptr) return E_POINTER;
  ComPtr<IStream> stream;
  const HRESULT hr = storage->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
  if (FAILED(hr)) return hr;
  return ReadVersion(stream.Get());
}

HRESULT STDMETHODCALLTYPE ComControl::Save(IStorage* storage, BOOL) {
  if (storage == nullptr) return E_POINTER;
  ComPtr<IStream> stream;
  const HRESULT hr = storage->CreateStream(kContentsStream, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                           stream.Receive());
  if (FAILED(hr)) return hr;
  return WriteVersion(stream.Get());
}

HRESULT STDMETHODCALLTYPE ComControl::SaveCompleted(IStorage*) { return S_OK; }
HRESULT STDMETHODCALLTYPE ComControl::HandsOffStorage() { return S_OK; }

HRESULT STDMETHODCALLTYPE ComControl::Load(LPVOID memory, ULONG size) {
  if (memory == nullptr) return E_POINTER;
  return size >= sizeof kVersion ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE ComControl::Save(LPVOID memory, BOOL, ULONG size) {
  if (memory == nullptr) return E_POINTER;
  if (size < sizeof kVersion) return E_INVALIDARG;
  std::memcpy(memory, &kVersion, sizeof kVersion);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::GetSizeMax(ULONG* size) {
  if (size == nullptr) return E_POINTER;
  *size = sizeof kVersion;
  return S_OK;
}

}  // namespace control::com
