// coddump <file.cod>: prints the dump of a COD file; status 1 when it
// cannot be read (the reader's error is printed).
#include <iostream>
#include <memory>

#include "converters/cod/cod.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: coddump <file.cod>\n";
    return 2;
  }
  std::unique_ptr<cod::Cod> model(cod::Cod::make(argv[1]));
  if (!model) return 1;
  model->print(std::cout);
  return 0;
}
