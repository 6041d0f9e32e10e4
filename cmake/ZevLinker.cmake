# Links with mold, or else lld, when the machine has one. Most of a rebuild
# is linking: every test program links the static libraries with their debug
# information, and the GNU linker reads and writes all of it on one core.
option(ZEV_FAST_LINKER "Link with mold or lld when present" ON)
if(ZEV_FAST_LINKER)
  find_program(ZEV_MOLD mold)
  find_program(ZEV_LLD ld.lld)
  if(ZEV_MOLD)
    add_link_options(-fuse-ld=mold)
  elseif(ZEV_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Thin archives: a static library names its objects instead of holding a
# second copy of them, which the build folder would otherwise keep twice.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
