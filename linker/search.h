#pragma once
// Finding input and command files: a name with a directory part is taken as
// written; any other is looked for in a list of directories.
#include <list>
#include <string>

// On success `name` becomes the path under which the file was found.
bool locateInput(std::string& name, const std::list<std::string>& dirs);

// Locates every name in turn; the first one missing fails with
// "could not find file '<name>'.".
bool locateInputs(std::list<std::string>& names, const std::list<std::string>& dirs,
                  std::string& error);
