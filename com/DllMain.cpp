// The entry point every module of ours shares (QuorinFormat.ocx, QuorinDocModel.dll): it records
// the module's instance handle, which registration and error sources need. Alone in its file so
// that only a DLL's start-up code pulls it from the library.
#include "com/ModuleLock.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    com::SetModuleInstance(instance);
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}
