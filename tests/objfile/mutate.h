#pragma once
// Damaged copies of a good file: every byte changed by each of a few masks,
// then every shorter prefix, each handed to `read`.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace objtest {

template <typename Read>
void mutateAll(const std::string& good, Read read,
               std::initializer_list<uint8_t> changes = {0xFF, 0x01, 0x80}) {
  for (size_t at = 0; at < good.size(); ++at) {
    for (uint8_t change : changes) {
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ change);
      read(bad);
    }
  }
  for (size_t length = 0; length < good.size(); ++length) read(good.substr(0, length));
}

}  // namespace objtest
