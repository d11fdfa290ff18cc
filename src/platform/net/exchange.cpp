/*
 * Carries one web request from its options to a settled answer. make() prepares the curl handle,
 * the two callbacks collect headers and body while the transfer runs, and finish() or fail() fills
 * in the answer and sets done. curl holds raw pointers to the Exchange and its buffers, so the
 * object must outlive the transfer.
 */
#include "platform/net/exchange.h"

#include <fmt/format.h>

#include <algorithm>

namespace zub::net {
namespace {

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& x = *static_cast<Exchange*>(user);
  const std::size_t n = size * count;
  // Counting what arrives enforces the limit even when the server states no length. With a limit
  // of 100 and 90 received, a piece of 10 fits and a piece of 11 ends the transfer.
  if (x.received_bytes + n > x.options.max_bytes) {
    x.too_large = true;
    return 0;  // curl ends the transfer with a write error
  }
  x.received_bytes += n;
  // Returning 0 after a failed write stops the transfer; the writer keeps the reason for finish().
  if (x.file) return x.file->write({reinterpret_cast<const std::uint8_t*>(data), n}) ? n : 0;
  x.received.append(data, n);
  return n;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Keeps the headers of the last answer only: each status line (a redirect, a 100 Continue) starts anew.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& headers = static_cast<Exchange*>(user)->answer.headers;
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    // Only the first colon divides, so "X: a:b" gives "X" and "a:b". trim() also takes off the
    // line end that curl passes along.
    headers.emplace_back(std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
  }
  return size * count;
}

}  // namespace

std::string encode_form(const FormFields& fields) {
  std::string out;
  for (const auto& [key, value] : fields) {
    if (!out.empty()) out += '&';
    // Escaping key and value apart keeps an & or = inside them from being read as a separator.
    for (const std::string* part : {&key, &value}) {
      char* escaped = curl_easy_escape(nullptr, part->data(), static_cast<int>(part->size()));
      out += escaped;
      curl_free(escaped);
      if (part == &key) out += '=';
    }
  }
  return out;
}

std::shared_ptr<Exchange> Exchange::make(std::string url, std::optional<std::string> form,
                                         std::optional<std::filesystem::path> file, RequestOptions options) {
  auto x = std::make_shared<Exchange>();
  x->options = options;
  x->answer.url = url;
  if (url.empty()) {
    x->fail("empty address");
    return x;
  }
  if (file) {
    x->file = std::make_unique<FileWriter>(*file);
    if (!x->file->ok()) {
      x->fail(x->file->error());
      return x;
    }
  }
  x->easy = curl_easy_init();
  CURL* e = x->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Zub");
  // curl reads a time-out of 0 as none at all, hence the floor of 1 ms. The default of 30 s gives
  // 30000 ms, of which connecting may take 10000; with 5 s both limits are 5000.
  const auto timeout_ms = static_cast<long>(std::max(1.0, options.timeout_seconds * 1000));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout_ms);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout_ms, 10000L));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, x->curl_error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, x.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, x.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, x.get());
  if (form) {
    // curl does not copy the post fields, so they move into the exchange before their pointer is
    // handed over. The address needs no such home, as curl copies it.
    x->form = std::move(*form);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(x->form.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, x->form.c_str());
  }
  return x;
}

void Exchange::finish(CURLcode result) {
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
  // The address belongs to the handle and has to be copied before the clean-up below.
  if (char* last = nullptr; curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &last) == CURLE_OK && last)
    answer.url = last;
  curl_easy_cleanup(std::exchange(easy, nullptr));
  // The order picks the most telling error: a refused piece or a failed file write also ends as a
  // plain curl write error, which would hide the cause.
  if (too_large || result == CURLE_FILESIZE_EXCEEDED)
    return fail(fmt::format("the answer is larger than {} bytes", options.max_bytes));
  if (file && !file->ok()) return fail(file->error());
  if (result != CURLE_OK) return fail(curl_error[0] ? curl_error : curl_easy_strerror(result));
  if (answer.status >= 400) return fail(fmt::format("HTTP {}", answer.status));
  // Committing comes after the status check, so the page of an HTTP error does not replace the
  // target file.
  if (file && !file->commit()) return fail(file->error());
  file.reset();
  answer.body = std::make_shared<const std::string>(std::move(received));
  done = true;
}

// The error is taken by value because callers pass file->error(), which the reset destroys.
void Exchange::fail(std::string error) {
  file.reset();  // a failed download leaves no file
  answer.error = std::move(error);
  answer.body = std::make_shared<const std::string>();
  received.clear();
  done = true;
}

Exchange::~Exchange() {
  // Still set when the transfer never reached finish().
  if (easy) curl_easy_cleanup(easy);
}

}  // namespace zub::net
