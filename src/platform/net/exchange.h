#pragma once
// One request inside the client: its curl handle and what has arrived of its answer.
#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/net/file_writer.h"
#include "platform/net/http.h"

namespace zub::net {

struct Exchange {
  ~Exchange();

  // A request ready for the client; already done (with its error) when it cannot be sent.
  static std::shared_ptr<Exchange> make(std::string url, std::optional<std::string> form,
                                        std::optional<std::filesystem::path> file, RequestOptions options);
  // Completes the answer from curl's result and frees the handle.
  void finish(CURLcode result);
  void fail(std::string error);

  CURL* easy = nullptr;
  RequestOptions options;
  HttpAnswer answer;
  bool done = false;
  std::string form;      // the url-encoded fields of a POST
  std::string received;  // the body so far, unless it goes to a file
  std::unique_ptr<FileWriter> file;
  std::uint64_t received_bytes = 0;
  bool too_large = false;
  char curl_error[CURL_ERROR_SIZE] = {};
};

// The url-encoded form of the fields: a=1&b=two%20words.
std::string encode_form(const FormFields& fields);

}  // namespace zub::net
