# SPDX-License-Identifier: MIT
# cmake -DVERSION=x.y -DSOURCE=dir -P CheckVersions.cmake: the Debian changelog's newest entry,
# the metainfo's newest release and the manual page's footer name the project's version.
set(failures "")
function(expect file regex)
  file(READ "${SOURCE}/${file}" text)
  string(REGEX MATCH "${regex}" found "${text}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "${file}: version '${CMAKE_MATCH_1}', the project's is '${VERSION}'\n")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()
expect(debian/changelog "^relief3d \\(([^)-]+)")
expect(app/io.github.relief3d.relief3d.metainfo.xml "<release version=\"([^\"]+)\"")
expect(app/relief3d.1 "\n\\.TH [^\n]*\"relief3d ([^\"]+)\"")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
