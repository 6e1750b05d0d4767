# Fails when a file of a layer includes a layer it may not see: core/ sees only core/,
# platform/ only platform/, resources/ platform/ and resources/, ui/ core/, platform/ and
# ui/. Run by the build (see kv_layer_check in the top CMakeLists.txt) with LAYER,
# ALLOWED (a list of folder names), FILES (the layer's sources and headers) and STAMP
# (touched when every file keeps to it).
cmake_minimum_required(VERSION 3.20)
set(faults "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" top "${included}")
    if(included MATCHES "/" AND NOT top IN_LIST ALLOWED)
      string(APPEND faults "\n  ${file}: #include \"${included}\"")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${LAYER}/ may include only ${ALLOWED}:${faults}")
endif()
file(TOUCH "${STAMP}")
