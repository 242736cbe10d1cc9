# vel_module(NAME DIRS dir... [DEPS lib...]): a static library made of every .cpp under the DIRS.
function(vel_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(_src)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE _s CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND _src ${_s})
  endforeach()
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# vel_test_code(TARGET): the options of the tests' own code (a test program's files, and the fixture
# they read first). That code drives the game and compares: lightly optimised in an optimised tree,
# it builds in about two thirds of the time, and the game it drives keeps the tree's optimisation.
# Under the sanitizers it keeps the memory checks and the checks of its own arithmetic, but not the
# null, alignment and dynamic-type checks put at every member access, which are over a third of the
# tests' build: a null there still stops the case (the memory checks report it), and the game's own
# code, where its objects are made and cast, keeps every check.
function(vel_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
  if(VELLORIN_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=alignment,null,vptr)
  endif()
endfunction()

# vel_test_dir(NAME DIR [PREFIX P] [COST N] [PCH_FROM T] DEPS...): one GoogleTest executable made of every .cpp under
# DIR; each case is a test of its own, named P and the case's name (`ctest -R jungle` picks an area's
# room tests by their prefix "jungle."). COST (each case's, in seconds alone) makes ctest start long
# cases first on a tree that has not run the suite yet, so that they do not set the wall time at the end.
#
# PCH_FROM T: every file of the program reads target T's precompiled headers first (built with the same
# flags), parsed once for the build instead of once per file.
function(vel_test_dir name dir)
  cmake_parse_arguments(T "" "PREFIX;COST;PCH_FROM" "" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_UNPARSED_ARGUMENTS} vellorin_test_main)
  vel_test_code(${name})
  if(T_PCH_FROM)
    target_precompile_headers(${name} REUSE_FROM ${T_PCH_FROM})
  endif()
  set(_opts)
  if(T_PREFIX)
    list(APPEND _opts TEST_PREFIX ${T_PREFIX})
  endif()
  # A case makes the game's textures afresh, tens of megabytes of them: in large pages where the
  # machine offers them on request, the kernel has a few hundred pages to hand out instead of tens
  # of thousands (a quarter of a room case's time).
  list(APPEND _opts PROPERTIES ENVIRONMENT "GLIBC_TUNABLES=glibc.malloc.hugetlb=1")
  if(T_COST)
    list(APPEND _opts COST ${T_COST})
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 ${_opts})
endfunction()

# vel_library(NAME SOURCES src... DEPS lib...): a static library, or an interface target while it has
# no sources yet.
function(vel_library name)
  cmake_parse_arguments(M "" "" "SOURCES;INCLUDES;DEPS" ${ARGN})
  if(M_SOURCES)
    add_library(${name} STATIC ${M_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${M_INCLUDES})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${M_INCLUDES})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()
