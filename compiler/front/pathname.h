#pragma once
// The directory part and the file part of a path ('/' separates).
#include <string>

// The directory with its trailing '/', or "./" for a bare name.
std::string pathdir(const std::string& path);

// The part after the last '/', or the whole path; points into it.
const char* pathfile(const char* path);
