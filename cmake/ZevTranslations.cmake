# The program's translations: translations/zevpc_<language>.ts in the
# repository, updated from the sources by the update_translations target
# (scripts/update-translations.sh), compiled to zevpc_<language>.qm into
# "translations" beside the program and installed into share/zevpc/translations,
# where "User Language" looks for them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(zev_add_translations target)
  file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/zevpc_*.ts)
  # Every library that shows texts to the user; the command-line program and
  # the virtual instrument stay English.
  set(text_dirs app config core data database firmware link remote report storing survey ui)
  set(sources)
  foreach(dir IN LISTS text_dirs)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp
         ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
    list(APPEND sources ${dir_sources})
  endforeach()
  # Tr() is the texts' helper in code outside QObject classes.
  qt_add_lupdate(${target} TS_FILES ${ts_files} SOURCES ${sources}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    OPTIONS -locations none -tr-function-alias tr+=Tr -no-obsolete)

  # Compiled beside the program from a copy that also offers every text under
  # the shared context (cmake/AddSharedContext.py).
  set(out_dir $<TARGET_FILE_DIR:${target}>/translations)
  set(qm_files)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME_WE)
    set(shared_ts ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/AddSharedContext.py ${ts} ${shared_ts}
      COMMAND Qt6::lrelease -silent ${shared_ts} -qm ${qm}
      DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/cmake/AddSharedContext.py
      COMMENT "Compiling ${name}.qm" VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  add_custom_target(${target}_lrelease ALL DEPENDS ${qm_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qm_files} ${out_dir}
    VERBATIM)
  add_dependencies(${target} ${target}_lrelease)
  include(GNUInstallDirs)
  install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/zevpc/translations)
endfunction()
