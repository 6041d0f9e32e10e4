# zev_install_program(<target>)
#
# Installs a program stripped into bin/ (component "runtime") and its debug
# information as lib/debug/.build-id/xx/yyyy.debug (component "debug"), the
# place gdb and the distribution's debug packages use, found through the
# program's build ID whatever the prefix. The build tree keeps the full
# program, so tests and a debugger there see everything.
include(GNUInstallDirs)

function(zev_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  if(NOT CMAKE_OBJCOPY OR NOT CMAKE_READELF)
    return()
  endif()
  set(program "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
  install(CODE "
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --strip-all \"${program}\" COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT runtime)
  install(CODE "
    execute_process(COMMAND \"${CMAKE_READELF}\" -n \"$<TARGET_FILE:${target}>\" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES \"Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)\")
      message(FATAL_ERROR \"$<TARGET_FILE_NAME:${target}> has no build ID\")
    endif()
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/\${CMAKE_MATCH_1}\")
    file(MAKE_DIRECTORY \"\${dir}\")
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --only-keep-debug --compress-debug-sections \"$<TARGET_FILE:${target}>\"
                            \"\${dir}/\${CMAKE_MATCH_2}.debug\" COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT debug)
endfunction()
