#pragma once
// What the command-line and command-file parser hands over, one call per
// item in reading order. Each operation returns false, with the complete
// message in `error`, when the client refuses the item.
#include <cstdint>
#include <string>

class Memory;
class SectionDesc;
class StackDesc;

class ParserClient {
 public:
  virtual bool AddMinHeapSize(uint32_t size, std::string& error) = 0;
  virtual bool AddMapFile(const std::string& file, std::string& error) = 0;
  virtual bool AddOutputFile(const std::string& file, std::string& error) = 0;
  virtual bool AddObjectFile(const std::string& file, std::string& error) = 0;
  virtual bool AddLibraryFile(const std::string& file, std::string& error) = 0;
  virtual bool AddCodePage(const Memory& memory, std::string& error) = 0;
  virtual bool AddDataBank(const Memory& memory, std::string& error) = 0;
  virtual bool AddShareBank(const Memory& memory, std::string& error) = 0;
  virtual bool AddAccessBank(const Memory& memory, std::string& error) = 0;
  virtual bool AddSectionDesc(const SectionDesc& desc, std::string& error) = 0;
  virtual bool AddStackDesc(const StackDesc& desc, std::string& error) = 0;
  virtual bool AddLibPath(const std::string& directory, std::string& error) = 0;
  virtual bool AddStrip(bool strip, std::string& error) = 0;

 protected:
  ~ParserClient() = default;  // never destroyed through this interface
};
