// An input stream over an open file descriptor, for a file opened with openForReading
// (SafeFile.h). A read error makes the stream bad, as a failed read of any stream does.
#pragma once
#include <array>
#include <istream>
#include <streambuf>

#include "app/SafeFile.h"

namespace kv::app {

class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(FileDescriptor fd) : fd_(std::move(fd)) {}

 protected:
  int_type underflow() override;

 private:
  FileDescriptor fd_;
  std::array<char, 65536> buffer_{};
};

class DescriptorStream : public std::istream {
 public:
  explicit DescriptorStream(FileDescriptor fd) : std::istream(nullptr), buffer_(std::move(fd)) {
    rdbuf(&buffer_);
  }

 private:
  DescriptorBuffer buffer_;
};

}  // namespace kv::app
