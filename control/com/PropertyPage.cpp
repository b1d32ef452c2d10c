#include "control/com/PropertyPage.h"

#include <string>

#include "com/ModuleLock.h"
#include "resources/ResourceIds.h"

namespace control::com {

using namespace ::com;
namespace {

INT_PTR CALLBACK PageProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// A newly allocated copy of string resource `id` for the caller to free with CoTaskMemFree.
LPOLESTR ResourceText(UINT id) {
  const wchar_t* text = nullptr;
  const int length = LoadStringW(ModuleInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
  auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((length + 1) * sizeof(wchar_t)));
  if (copy == nullptr) return nullptr;
  if (length > 0) std::wmemcpy(copy, text, length);
  copy[length] = L'\0';
  return copy;
}

}  // namespace

PropertyPage::~PropertyPage() { Deactivate(); }

HRESULT STDMETHODCALLTYPE PropertyPage::QueryInterface(REFIID iid, void** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  if (iid == IID_IUnknown || iid == IID_IPropertyPage) return Answer(static_cast<IPropertyPage*>(this), result);
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE PropertyPage::SetPageSite(IPropertyPageSite* site) {
  site_ = ComPtr<IPropertyPageSite>::Share(site);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE PropertyPage::Activate(HWND parent, LPCRECT position, BOOL) {
  Deactivate();
  dialog_ = CreateDialogParamW(ModuleInstance(), MAKEINTRESOURCEW(IDD_PROPPAGE_QUORINFORMAT), parent, PageProcedure, 0);
  if (dialog_ == nullptr) return HRESULT_FROM_WIN32(GetLastError());
  return Move(position);
}

HRESULT STDMETHODCALLTYPE PropertyPage::Deactivate() {
  if (dialog_) DestroyWindow(dialog_);
  dialog_ = nullptr;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE PropertyPage::GetPageInfo(PROPPAGEINFO* info) {
  if (info == nullptr) return E_POINTER;
  *info = PROPPAGEINFO{};
  info->cb = sizeof(PROPPAGEINFO);
  info->pszTitle = ResourceText(IDS_QUORINFORMAT_PPG_CAPTION);
  if (info->pszTitle == nullptr) return E_OUTOFMEMORY;
  // 250 x 62 dialog units in pixels of the system font.
  const LONG units = GetDialogBaseUnits();
  info->size.cx = MulDiv(250, LOWORD(units), 4);
  info->size.cy = MulDiv(62, HIWORD(units), 8);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE PropertyPage::SetObjects(ULONG, IUnknown**) { return S_OK; }

HRESULT STDMETHODCALLTYPE PropertyPage::Show(UINT command) {
  if (dialog_ == nullptr) return E_UNEXPECTED;
  ShowWindow(dialog_, command);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE PropertyPage::Move(LPCRECT position) {
  if (dialog_ == nullptr) return E_UNEXPECTED;
  if (position == nullptr) return E_POINTER;
  MoveWindow(dialog_, position->left, position->top, position->right - position->left, position->bottom - position->top,
             TRUE);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE PropertyPage::IsPageDirty() { return S_FALSE; }
HRESULT STDMETHODCALLTYPE PropertyPage::Apply() { return S_OK; }
HRESULT STDMETHODCALLTYPE PropertyPage::Help(LPCOLESTR) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE PropertyPage::TranslateAccelerator(MSG*) { return S_FALSE; }

}  // namespace control::com
