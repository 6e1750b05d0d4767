# Turns the compiled French catalogue (MO) into a C++ function: kv::app::embeddedFrenchMo().
file(READ ${MO} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
file(WRITE ${OUT} "// Generated at build time from po/fr.po.\n#include <string_view>\nnamespace kv::app {\nstatic const unsigned char kFrenchMo[] = {${hex} 0};\nstd::string_view embeddedFrenchMo() {\n  return std::string_view(reinterpret_cast<const char*>(kFrenchMo), sizeof(kFrenchMo) - 1);\n}\n}\n")
