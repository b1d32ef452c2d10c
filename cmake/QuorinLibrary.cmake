# quorin_library(NAME [DEPS ...]): a static library of every .cpp in the calling folder, so that a
# new source file joins its library without editing the build. A folder without sources yet gives
# an interface library, so that dependants link either way.
function(quorin_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# quorin_test(NAME [DEPS ...]): one GoogleTest executable of every .cpp in the calling folder.
function(quorin_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE quorin_test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# quorin_forbid_includes(TARGET FOLDER...): makes including a header of any of these folders (paths
# from the source root, such as docmodel/objects) from TARGET's sources a compile error naming the
# layer rule, so that a library's dependency direction is kept by the build, not by review. Each
# header of a folder gets a stand-in of the same path holding an #error, on TARGET's include path
# ahead of the source root.
function(quorin_forbid_includes target)
  set(guards ${CMAKE_BINARY_DIR}/include-guards/${target})
  foreach(folder ${ARGN})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      set(text "#error \"${target} may not include ${header}: see the table of layers in docmodel/README.md\"\n")
      set(stand_in ${guards}/${header})
      if(EXISTS ${stand_in})
        file(READ ${stand_in} old)
      else()
        set(old "")
      endif()
      if(NOT old STREQUAL text)
        file(WRITE ${stand_in} "${text}")
      endif()
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${guards})
endfunction()

# quorin_portable_test(NAME [DEPS ...]): like quorin_test, for the std-only libraries that the
# Windows modules link too (xml/, zip/): the same tests, using only std, GoogleTest and DEPS, built
# for Windows as NAME.exe (the top CMakeLists.txt adds their folders in WIN32 builds). The native
# tree runs NAME.exe of both Windows builds under Wine, in the sessions of tests/wine, as the tests
# wine.NAME and wine64.NAME.
function(quorin_portable_test name)
  if(NOT WIN32)
    quorin_test(${name} ${ARGN})
    if(TARGET ${name} AND QUORIN_WINE_TESTS)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
      foreach(session wine wine64)
        set(build ${QUORIN_WINE_BUILD_${session}})
        add_test(NAME ${session}.${name}
                 COMMAND ${PROJECT_SOURCE_DIR}/tests/wine/wine-session ${build} gtest ${build}/${folder}/${name}.exe)
        set_tests_properties(${session}.${name} PROPERTIES FIXTURES_REQUIRED ${session}_session TIMEOUT 300
                             ENVIRONMENT "${QUORIN_WINE_ENV_${session}}")
      endforeach()
    endif()
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
endfunction()
