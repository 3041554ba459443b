// The profile as one JSON document: written by --export-profile, checked whole and taken in by --import-profile.
#pragma once

#include <cstddef>
#include <string>

namespace orb {

class Store;

class ProfileTransfer {
 public:
  static constexpr const char* kFormat = "orbsiege-profile";
  static constexpr int kFormatVersion = 1;
  // The largest document an import reads: every key at its longest fits, and the store the game writes is
  // measured against 20480 bytes.
  static constexpr std::size_t kMaxDocumentBytes = 2 * 1024 * 1024;

  // Every stored key (the profile and the saved run) with its value.
  static std::string ExportText(const Store& store, const std::string& gameVersion);
  // Checks the whole document first; only then replaces everything in the store with it, in one flushed
  // transaction. Returns "" when it was taken in, else what is wrong with it, for the player.
  static std::string ImportText(const std::string& text, Store& store);

  // The same with files. An export is written whole or not at all and replaces only a regular file (or writes
  // through a link to one; WholeFile.h); an import changes nothing when the file cannot be read.
  static std::string ExportFile(const std::string& path, const Store& store, const std::string& gameVersion);
  static std::string ImportFile(const std::string& path, Store& store);
};

}  // namespace orb
