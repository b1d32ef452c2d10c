# Writes OUTPUT: a C++ source that defines FindWebAsset over the page's files, each held as a
# raw string literal. Run as: cmake -DSOURCE_DIR=... -DOUTPUT=... -P EmbedWebAssets.cmake
set(table "")
function(embed path file type)
  file(READ "${SOURCE_DIR}/${file}" body)
  string(FIND "${body}" ")quorin_web\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the literal's closing delimiter")
  endif()
  set(table "${table}    {\"${path}\", \"${type}; charset=utf-8\", R\"quorin_web(${body})quorin_web\"},\n" PARENT_SCOPE)
endfunction()
embed("/" index.html text/html)
embed("/app.js" app.js text/javascript)
embed("/style.css" style.css text/css)
embed("/openapi.yaml" openapi.yaml application/yaml)
file(WRITE "${OUTPUT}.tmp" "// Generated from tools/service/web by EmbedWebAssets.cmake; edit the files there.\n"
     "#include \"tools/service/WebAssets.h\"\n\nnamespace service {\n\n"
     "const WebAsset* FindWebAsset(std::string_view path) {\n  static const WebAsset kAssets[] = {\n${table}  };\n"
     "  for (const auto& asset : kAssets)\n    if (asset.path == path) return &asset;\n  return nullptr;\n}\n\n"
     "}  // namespace service\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
