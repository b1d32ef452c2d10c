# What both Windows toolchains share; the including file sets QUORIN_MINGW_PREFIX (the compilers'
# prefix), CMAKE_SYSTEM_PROCESSOR and QUORIN_WIDL_LIBDIR (the folder holding stdole2.tlb for widl).
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model: its libstdc++ has std::mutex (GoogleTest needs it); -static below links
# winpthread into the modules.
set(CMAKE_C_COMPILER ${QUORIN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORIN_MINGW_PREFIX}-windres)

# Debian's mingw-w64 libraries (zlib), and the prefix scripts/windows-libraries builds pugixml,
# libzip and GoogleTest into for this target.
set(QUORIN_MINGW_LIBRARIES ${CMAKE_CURRENT_LIST_DIR}/../build/third-party/${QUORIN_MINGW_PREFIX} CACHE PATH
    "Prefix holding pugixml, libzip and GoogleTest built for this target (scripts/windows-libraries)")
set(CMAKE_FIND_ROOT_PATH /usr/${QUORIN_MINGW_PREFIX} ${QUORIN_MINGW_LIBRARIES})
# pkg-config, where used, reads the target's .pc files, never the build machine's.
set(PKG_CONFIG_EXECUTABLE ${QUORIN_MINGW_PREFIX}-pkg-config)
set(ENV{PKG_CONFIG_PATH} ${QUORIN_MINGW_LIBRARIES}/lib/pkgconfig)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The IDL compiler and what its imports need (the .idl files of libwine-dev, stdole2.tlb of Wine).
# Each prefix's widl writes a type library for its own system kind (win32 or win64).
find_program(QUORIN_WIDL NAMES ${QUORIN_MINGW_PREFIX}-widl REQUIRED)
set(QUORIN_WIDL_INCLUDE /usr/include/wine/wine/windows CACHE PATH "Folder holding oaidl.idl for widl")

# The modules must load without the compiler's runtime DLLs.
# The .def files name the exports undecorated; on i686 the stdcall fix-up maps them to
# DllCanUnloadNow@0 etc. (x86_64 has one calling convention and no decoration).
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static -Wl,--enable-stdcall-fixup")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
# What ships carries no debug information (the static runtimes bring megabytes of it).
set(CMAKE_SHARED_LINKER_FLAGS_RELEASE_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
