# One static library per source folder; its .cpp files are globbed so that adding a
# component is adding its two files.
#
# A module's headers are reachable only through an include root of its own: the folder
# build/include/<module>/ holds one link, named like the folder (platform/engine, hunt ...), to
# the sources. A module sees its own root and those of the modules it declares (and what they
# declare publicly), so including a header of an undeclared module fails to build.
function(rb_include_root name dir source)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${dir})
    file(CREATE_LINK ${source} ${root}/${dir} SYMBOLIC)
  endif()
  set(${name}_ROOT ${root} PARENT_SCOPE)
endfunction()

# rb_module(name folder-under-src DEPS ... PRIVATE_DEPS ...)
function(rb_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  rb_include_root(${name} ${dir} ${PROJECT_SOURCE_DIR}/src/${dir})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${${name}_ROOT})
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${${name}_ROOT})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# Private include dirs / libraries for a module that may still be empty.
function(rb_private_includes name)
  get_target_property(t ${name} TYPE)
  if(NOT t STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} PRIVATE ${ARGN})
  endif()
endfunction()
function(rb_private_links name)
  get_target_property(t ${name} TYPE)
  if(NOT t STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
