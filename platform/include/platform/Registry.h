// String values of the system registry under HKEY_LOCAL_MACHINE. The plug-ins only read, asking for
// query access alone; the headless host and the tests also write and delete values. On Windows this
// is the real registry. The posix stand-in keeps its values in a text file named by the environment
// variable MISSION_REGISTRY_FILE (mSetRegistryStore sets it): an ini file in which each section is a
// key path and each line "name=value" one string value, for example
//
//     [Software\Morvane\Voidline Corsan Pirates]
//     Directory=/home/player/game/
//
// Key paths and value names compare without letter case, as in the registry. Without the variable,
// or without the file, no key exists.
#pragma once

#include <cstddef>
#include <string>

namespace nPlatform {

constexpr const char* kRegistryFileVariable = "MISSION_REGISTRY_FILE";

// Reads the string value `valueName` of the key `keyPath` into `value`. The value and its
// terminator must fit in `capacity` bytes; a missing key or value, a value that is no string, a
// longer one and one stored without its terminator all fail (false, `value` unchanged), so a caller
// with a fixed buffer of `capacity` bytes can never be overrun.
bool mReadMachineString(const std::string& keyPath, const std::string& valueName, std::size_t capacity,
                        std::string& value);

// Creates the key when it is missing and sets the string value (with its terminator).
bool mWriteMachineString(const std::string& keyPath, const std::string& valueName, const std::string& value);
// Stores exactly these bytes as a string value, without adding a terminator (the registry allows
// it; tests use it to check the readers). The posix stand-in stores the text as a normal value.
bool mWriteMachineStringBytes(const std::string& keyPath, const std::string& valueName,
                              const std::string& bytes);
// Removes the value; true when it is gone (also when it never existed).
bool mDeleteMachineValue(const std::string& keyPath, const std::string& valueName);

// The posix stand-in's file, for this process and the plug-ins it loads (an empty path: none). On
// Windows the registry is the system's and this does nothing (false).
bool mSetRegistryStore(const std::string& path);

// A registry view of this process's own. From mOpenPrivateRegistry to mClosePrivateRegistry every
// reader and writer of HKEY_LOCAL_MACHINE in the process, the plug-ins it loads included, sees only
// the values set in the view, which starts empty: the machine's values are neither seen nor
// changed, and no other process sees the view's. Closing removes the view with its values. On
// Windows HKEY_LOCAL_MACHINE is overridden (RegOverridePredefKey) by a volatile key of the process
// under HKEY_CURRENT_USER\Software\MissionScripts\RegistryViews, named by its process identifier
// (opening also removes the keys of processes that have ended, a view a killed run left); the
// posix stand-in keeps the view in the store file `storePath`, removed on closing, after which the
// earlier store is in force again. One view at a time; false with a reason when it cannot be made.
bool mOpenPrivateRegistry(const std::string& storePath, std::string& error);
void mClosePrivateRegistry();

}  // namespace nPlatform
