# The page's JavaScript, wasm and packed assets, beside the page itself, in the build folder.
target_link_options(ridgeback PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS
  # CMake would mangle the "$" of these names on the command line.
  "@${PROJECT_SOURCE_DIR}/web/link-flags.rsp"
  --preload-file "${PROJECT_SOURCE_DIR}/assets@/assets")
set_target_properties(ridgeback PROPERTIES SUFFIX ".js")
foreach(f index.html page.js)
  configure_file(${PROJECT_SOURCE_DIR}/web/${f} ${PROJECT_BINARY_DIR}/${f} COPYONLY)
endforeach()
