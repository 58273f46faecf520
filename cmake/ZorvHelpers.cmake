include(${CMAKE_CURRENT_LIST_DIR}/ZorvPrecompiledHeaders.cmake)

# Adds every listed sub-folder that has a CMakeLists.txt, in the order given.
function(zorv_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# zorv_add_gtest(NAME <exe> SOURCES ... LIBS ... [QT])
# One GoogleTest executable. With QT it links the shared Qt test main, which
# starts a QApplication on the offscreen platform unless one is chosen.
function(zorv_add_gtest)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(T_QT)
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zorv_qt_test_main GTest::gtest Qt6::Test)
    zorv_precompile(${T_NAME} qt_test)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zorv_test_main GTest::gtest)
    zorv_precompile(${T_NAME} test)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    ZORV_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ZORV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "CUPS_SERVER=set:${CMAKE_BINARY_DIR}/no-print-scheduler/cups.sock" TIMEOUT 300)
endfunction()

# zorv_add_screen(NAME <screen> VIEW_LIBS ... LIBS ...)
# A screen folder builds two libraries. zorv_screen_<screen>_view holds the
# files ending in _view: what the screen shows and decides, as plain C++. It
# links no Qt, so a Qt include there fails the build; every _view header is
# compiled inside it, header-only ones too. zorv_screen_<screen> holds the
# rest: the widgets, wiring only.
function(zorv_add_screen)
  cmake_parse_arguments(S "" "NAME" "VIEW_LIBS;LIBS" ${ARGN})
  set(view zorv_screen_${S_NAME}_view)
  file(GLOB view_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_view.cpp)
  file(GLOB view_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/*_view.h)
  set(header_check ${CMAKE_CURRENT_BINARY_DIR}/${view}_headers.cpp)
  set(includes "// Every header of the view library, compiled without Qt.\n")
  foreach(header IN LISTS view_headers)
    string(APPEND includes "#include \"${header}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${header_check} CONTENT "${includes}")
  add_library(${view} STATIC ${view_sources} ${header_check})
  target_link_libraries(${view} PUBLIC ${S_VIEW_LIBS})

  file(GLOB widget_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(view_sources)
    list(REMOVE_ITEM widget_sources ${view_sources})
  endif()
  add_library(zorv_screen_${S_NAME} STATIC ${widget_sources})
  set_target_properties(zorv_screen_${S_NAME} PROPERTIES AUTOMOC ON)
  target_link_libraries(zorv_screen_${S_NAME} PUBLIC ${view} ${S_LIBS})
  zorv_precompile(zorv_screen_${S_NAME} qt)
endfunction()

# zorv_add_screen_tests(NAME <screen> [VIEW_LIBS ...] [LIBS ...])
# A screen's tests: <screen>_view_tests from the files ending in
# _view_test.cpp, run without Qt against the view library, and
# <screen>_screen_tests from the rest, through the window.
function(zorv_add_screen_tests)
  cmake_parse_arguments(T "" "NAME" "VIEW_LIBS;LIBS" ${ARGN})
  file(GLOB view_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_view_test.cpp)
  file(GLOB screen_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(view_tests)
    list(REMOVE_ITEM screen_tests ${view_tests})
    zorv_add_gtest(NAME ${T_NAME}_view_tests SOURCES ${view_tests}
                   LIBS zorv_screen_${T_NAME}_view ${T_VIEW_LIBS})
  endif()
  zorv_add_gtest(NAME ${T_NAME}_screen_tests SOURCES ${screen_tests}
                 LIBS zorv_screen_${T_NAME} zorv_test_placeholders ${T_LIBS} QT)
  target_compile_definitions(${T_NAME}_screen_tests PRIVATE
      ZORV_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
endfunction()
