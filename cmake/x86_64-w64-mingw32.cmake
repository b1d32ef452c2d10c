# Cross build of the Windows modules (64-bit, for 64-bit hosts) with mingw-w64:
#   cmake -S . -B build/windows64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUORIN_MINGW_PREFIX x86_64-w64-mingw32)
set(QUORIN_WIDL_LIBDIR /usr/lib/x86_64-linux-gnu/wine/x86_64-windows CACHE PATH "Folder holding stdole2.tlb for widl")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
