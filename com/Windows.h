#pragma once
// The one way our Windows code includes the platform headers. <windows.h> defines MessageBox as a
// macro, which would rename control::MessageBox in every file that sees it; it is removed here and
// the wide function is called by its own name.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <olectl.h>
#include <ocidl.h>
#include <objsafe.h>

#undef MessageBox
