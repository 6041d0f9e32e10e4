# zev_precompile_headers(<target> [WIDGETS] [HEADERS <header>...])
#
# Precompiles the Qt and standard headers that nearly every source of a big
# target includes (WIDGETS adds the widget headers, HEADERS any others the
# target's sources share, such as the chart library's). ccache keeps caching these
# compiles when its sloppiness holds pch_defines and time_macros
# (scripts/build.sh sets it); clang also needs -fno-pch-timestamp for that.
option(ZEV_PCH "Precompile the Qt and standard headers of the big targets" ON)

function(zev_precompile_headers target)
  if(NOT ZEV_PCH)
    return()
  endif()
  cmake_parse_arguments(P "WIDGETS" "" "HEADERS" ${ARGN})
  set(headers
    <QByteArray> <QDateTime> <QList> <QObject> <QString> <QStringList> <QVariant>
    <algorithm> <functional> <map> <memory> <optional> <vector>)
  if(P_WIDGETS)
    list(APPEND headers <QWidget> <QDialog> <QLabel> <QLayout>)
  endif()
  list(APPEND headers ${P_HEADERS})
  target_precompile_headers(${target} PRIVATE ${headers})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
