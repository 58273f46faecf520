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
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(T_QT)
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zorv_qt_test_main GTest::gtest Qt6::Test)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zorv_test_main GTest::gtest)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    ZORV_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ZORV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
