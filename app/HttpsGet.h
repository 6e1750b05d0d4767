// One HTTPS GET through libcurl, with the safe settings every download of the program
// uses: https only (redirects too, at most kMostRedirects), the certificate and host name
// always verified, bounded in size and in time, and conditional on what the last download
// of the same address got.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace kv::app {

inline constexpr long kConnectSeconds = 15;
// The longest the transfer may go without receiving a byte.
inline constexpr long kStallSeconds = 30;
inline constexpr long kMostRedirects = 5;
inline constexpr std::uint64_t kLargestDownload = 16 * 1024 * 1024;

struct HttpsRequest {
  std::string url;         // https:// only
  std::string caFile;      // a PEM bundle to verify against; empty: the system's CA store
  std::string userAgent;
  // Validators of the last download of `url` (empty: the request is not conditional).
  std::string etag;
  std::string lastModified;
  long stallSeconds = kStallSeconds;
  // Called on the transfer's thread as bytes arrive (total 0: the server did not say);
  // answering false stops the transfer.
  std::function<bool(std::uint64_t received, std::uint64_t total)> progress;
};

struct HttpsResponse {
  enum class Status { Received, NotModified, Failed, Cancelled };
  Status status = Status::Failed;
  std::string body;
  std::string etag;          // the validators the server sent with the body
  std::string lastModified;
  std::string error;         // Failed: one line saying why ("SSL certificate problem: ...")
};

// Blocks until the transfer ends; safe on any thread once CurlLibrary::load succeeded.
HttpsResponse httpsGet(const HttpsRequest& request);

// Whether `url` names an https address (the scheme in any case, and a host).
bool isHttpsAddress(std::string_view url);

}  // namespace kv::app
