// Reading a descriptor in blocks for an input stream.
#include "app/FileStream.h"

#include <unistd.h>

#include <cerrno>
#include <ios>

namespace kv::app {

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  ssize_t got = 0;
  do got = ::read(fd_.get(), buffer_.data(), buffer_.size());
  while (got < 0 && errno == EINTR);
  // The stream catches this and turns bad, as for any failed read.
  if (got < 0) throw std::ios_base::failure(errnoText(errno));
  if (got == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(*gptr());
}

}  // namespace kv::app
