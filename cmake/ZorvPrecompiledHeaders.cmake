# Precompiled headers for the targets whose sources spend most of their time
# in heavy headers, one set per kind of target, each compiled once and reused
# by every target of its kind. A target may define more macros than the one
# that holds the headers, never fewer (the compiler refuses such a header), so
# each holder links only what all of its users link.
#   qt        the standard library + Qt Widgets    shell, screens, the Qt parts of platform
#   test      the standard library + GoogleTest    test programs without Qt
#   qt_test   qt + GoogleTest                      test programs with Qt
# Qt Test stays out: its headers test a macro whose value differs per target.
# The plain libraries (core, model, reports, ...) gain little from the
# standard library precompiled and go without.
set(zorv_pch_std
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
    <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(zorv_pch_qt ${zorv_pch_std}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QFont> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QPainter> <QPointer> <QPushButton>
    <QRadioButton> <QString> <QStringList> <QTabWidget> <QTimer> <QVBoxLayout> <QWidget>)
set(zorv_pch_test ${zorv_pch_std} <gtest/gtest.h>)
set(zorv_pch_qt_test ${zorv_pch_qt} <gtest/gtest.h>)

set(zorv_pch_qt_libs Qt6::Widgets)
set(zorv_pch_test_libs GTest::gtest)
set(zorv_pch_qt_test_libs Qt6::Widgets GTest::gtest)

# zorv_precompile(<target> <kind>)
function(zorv_precompile target kind)
  set(holder zorv_pch_${kind})
  if(NOT TARGET ${holder})
    set(source ${PROJECT_BINARY_DIR}/pch/${holder}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled headers of the ${kind} targets.\n")
    add_library(${holder} STATIC ${source})
    target_link_libraries(${holder} PRIVATE ${zorv_pch_${kind}_libs})
    target_precompile_headers(${holder} PRIVATE ${zorv_pch_${kind}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()
