// The transfer's settings, its callbacks and the reading of its outcome.
#include "app/HttpsGet.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "app/CurlLibrary.h"
#include "app/Language.h"

namespace kv::app {

namespace {

// The library's failures a download meets, told by their code in the program's own words,
// which the catalogue translates: the library writes its texts in English only. Empty
// for the others, whose text is shown as the library gives it.
std::string_view failureKind(CURLcode code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL: return "the address is not an https:// one";
    case CURLE_URL_MALFORMAT: return "the address is not one that can be downloaded";
    case CURLE_COULDNT_RESOLVE_PROXY: return "the proxy's name could not be found";
    case CURLE_COULDNT_RESOLVE_HOST: return "the server's name could not be found";
    case CURLE_COULDNT_CONNECT: return "the server could not be reached";
    case CURLE_PARTIAL_FILE: return "the server sent less than it announced";
    case CURLE_OPERATION_TIMEDOUT: return "the server did not answer in time";
    case CURLE_SSL_CONNECT_ERROR: return "no secure connection could be made with the server";
    case CURLE_GOT_NOTHING: return "the server closed the connection without answering";
    case CURLE_SEND_ERROR: return "the connection broke while sending";
    case CURLE_RECV_ERROR: return "the connection broke while receiving";
    case CURLE_PEER_FAILED_VERIFICATION: return "the server's certificate could not be verified";
    case CURLE_SSL_CACERT_BADFILE: return "the certificate file cannot be used";
    default: return {};
  }
}

// What the callbacks share with the transfer.
struct Transfer {
  const HttpsRequest* request = nullptr;
  HttpsResponse* response = nullptr;
  // onBody sets this before it stops the transfer, because libcurl then reports only a failed
  // write and httpsGet could not tell the size limit from another fault.
  bool tooLarge = false;
  bool cancelled = false;
};

// The length is compared first, so std::equal never reads past the end of a short text. The casts
// matter because std::tolower is undefined for a negative char, and a server may send such bytes.
bool startsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// A header's value without the blanks around it; control characters end it, so that
// nothing the server sends can start another header when the value is sent back.
std::string headerValue(std::string_view line, size_t from) {
  std::string value;
  // The line still ends in CR LF, and the CR is below 0x20, so it ends the value. With from = 5,
  // the line ETag: "abc" gives a blank and "abc", and the blank is trimmed below. Callers pass the
  // length of a prefix they have just matched, so substr cannot throw.
  for (char c : line.substr(from)) {
    if (static_cast<unsigned char>(c) < 0x20) break;
    value += c;
  }
  while (!value.empty() && value.front() == ' ') value.erase(value.begin());
  while (!value.empty() && value.back() == ' ') value.pop_back();
  return value.substr(0, 256);
}

// libcurl hands over one whole header line at a time, without a terminating zero, so its length
// comes from size * count alone.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // Each response of a redirect chain brings its own validators.
  if (startsWithNoCase(line, "HTTP/")) {
    t.response->etag.clear();
    t.response->lastModified.clear();
  } else if (startsWithNoCase(line, "etag:")) {
    // 5 is the length of "etag:", as 14 below is that of "last-modified:"; a changed prefix needs
    // its number changed too.
    t.response->etag = headerValue(line, 5);
  } else if (startsWithNoCase(line, "last-modified:")) {
    t.response->lastModified = headerValue(line, 14);
  }
  // Any other count than the one handed in would make libcurl abort the transfer, so headers of no
  // interest are reported as taken too.
  return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Checked before the append, so the body never grows past the limit; exactly 16777216 bytes
  // still pass. Counting here also covers a server that announces no length, which the size option
  // cannot judge beforehand.
  if (t.response->body.size() + n > kLargestDownload) {
    t.tooLarge = true;
    return 0;  // stops the transfer
  }
  t.response->body.append(data, n);
  return n;
}

// libcurl gives the total before the count so far, while request.progress takes them the other way
// round. A result other than 0 aborts the transfer. The counts are signed, so they are raised to
// at least 0 before the cast; a negative one would turn into a huge number.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  if (!t.request->progress) return 0;
  if (t.request->progress(static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0)),
                          static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0))))
    return 0;
  t.cancelled = true;
  return 1;
}

std::string limitText() { return std::to_string(kLargestDownload / (1024 * 1024)) + " MiB"; }

}  // namespace

bool isHttpsAddress(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  return startsWithNoCase(url, scheme) && url.size() > scheme.size() && url[scheme.size()] != '/';
}

// Sets up one transfer, runs it, then reads the outcome in a fixed order: the callbacks' flags,
// libcurl's code, the HTTP status. A response starts out as Failed, so the early returns need to
// fill in only the error.
HttpsResponse httpsGet(const HttpsRequest& request) {
  HttpsResponse response;
  std::string why;
  const CurlLibrary* curl = CurlLibrary::load(&why);
  if (!curl) {
    response.error = why;
    return response;
  }
  const auto cleanup = [curl](CURL* c) { curl->easy_cleanup(c); };
  std::unique_ptr<CURL, decltype(cleanup)> easy(curl->easy_init(), cleanup);
  const auto freeList = [curl](curl_slist* l) { curl->slist_free_all(l); };
  std::unique_ptr<curl_slist, decltype(freeList)> headers(nullptr, freeList);
  if (!easy) {
    response.error = "libcurl could not start a transfer";
    return response;
  }
  Transfer transfer{&request, &response};
  // Zeroed, so an empty text after the transfer means libcurl wrote none, and the general text for
  // the code is used instead.
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = easy.get();
  // curl_easy_setopt takes its value as a variadic argument, so nothing converts it to the type
  // the option expects: numbers must be long (hence 1L) and the size limit curl_off_t.
  const auto set = [&](CURLoption option, auto value) { return curl->easy_setopt(c, option, value); };
  set(CURLOPT_ERRORBUFFER, errorText);
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.caFile.empty()) set(CURLOPT_CAINFO, request.caFile.c_str());
  set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Less than one byte a second for that long: the server has stopped sending.
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, std::clamp(request.stallSeconds, 1L, kStallSeconds));
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestDownload));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_USERAGENT, request.userAgent.c_str());
  set(CURLOPT_HEADERFUNCTION, &onHeader);
  set(CURLOPT_HEADERDATA, &transfer);
  set(CURLOPT_WRITEFUNCTION, &onBody);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &onProgress);
  set(CURLOPT_XFERINFODATA, &transfer);
  // slist_append returns the head of the list that now includes the old entries. The old pointer
  // is therefore released, not freed, before the new one is stored; reset alone would free nodes
  // still in use. On failure the old list stays valid and is kept.
  const auto addHeader = [&](const std::string& line) {
    curl_slist* longer = curl->slist_append(headers.get(), line.c_str());
    if (longer) {
      headers.release();
      headers.reset(longer);
    }
  };
  if (!request.etag.empty()) addHeader("If-None-Match: " + request.etag);
  if (!request.lastModified.empty()) addHeader("If-Modified-Since: " + request.lastModified);
  // libcurl does not copy the list, so headers must live until easy_perform has returned.
  if (headers) set(CURLOPT_HTTPHEADER, headers.get());

  const CURLcode code = curl->easy_perform(c);
  // Stays 0 when no response arrived at all, which the timeout test below relies on.
  long status = 0;
  curl->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  const auto failed = [&](std::string text) {
    response.status = HttpsResponse::Status::Failed;
    response.body.clear();
    response.error = std::move(text);
    return response;
  };
  // The flags come before the code: a transfer stopped by a callback also ends with an error code,
  // and would otherwise be shown as a failed connection.
  if (transfer.cancelled) {
    response.status = HttpsResponse::Status::Cancelled;
    response.body.clear();
    return response;
  }
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return failed("the server sends more than the " + limitText() + " any results file takes");
  // A status means the server had begun to answer and then fell silent. Without one the timeout
  // goes on to the general branch below.
  if (code == CURLE_OPERATION_TIMEDOUT && status != 0)
    return failed("the server stopped sending for " + std::to_string(request.stallSeconds) + " seconds");
  // A 3xx status shows that the first address was accepted and the redirect's target was refused.
  if (code == CURLE_UNSUPPORTED_PROTOCOL && status >= 300 && status < 400)
    return failed("the server redirected to an address that is not https, which is not followed");
  if (code == CURLE_TOO_MANY_REDIRECTS)
    return failed("the server redirected more than " + std::to_string(kMostRedirects) + " times");
  if (code != CURLE_OK) {
    const std::string_view kind = currentLanguage() == Language::English ? "" : failureKind(code);
    if (!kind.empty()) return failed(std::string(kind));
    return failed(errorText[0] ? errorText : curl->easy_strerror(code));
  }
  // Answers a request that carried validators: the copy the caller already has is still current,
  // so there is no body to hand over.
  if (status == 304) {
    response.status = HttpsResponse::Status::NotModified;
    response.body.clear();
    return response;
  }
  // libcurl reports success for a completed 404 or 500 as well, so the status is tested here;
  // other 2xx answers are refused too.
  if (status != 200) return failed("the server answered HTTP " + std::to_string(status));
  response.status = HttpsResponse::Status::Received;
  return response;
}

}  // namespace kv::app
