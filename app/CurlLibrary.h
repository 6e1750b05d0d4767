// libcurl loaded at run time: only a download maps it (and TLS, the resolver and the rest
// it brings), so every other run starts as lean as before. Every libcurl function the
// download calls is one entry of this table.
#pragma once
#include <curl/curl.h>

#include <string>

namespace kv::app {

// Each becomes a member of the same name without the "curl_" prefix, typed from
// libcurl's own declaration.
#define KV_CURL_FUNCTIONS(X)                                                              \
  X(global_init) X(easy_init) X(easy_setopt) X(easy_perform) X(easy_getinfo)              \
  X(easy_cleanup) X(easy_strerror) X(slist_append) X(slist_free_all) X(getdate)

struct CurlLibrary {
#define KV_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
  KV_CURL_FUNCTIONS(KV_CURL_MEMBER)
#undef KV_CURL_MEMBER

  // Loads and initialises the library once (call it before starting a transfer's thread);
  // null, with the reason in *error, when it or one of its functions is missing.
  static const CurlLibrary* load(std::string* error);
};

}  // namespace kv::app
