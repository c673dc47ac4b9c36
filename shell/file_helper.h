#pragma once
// File operations of the shell (global namespace). Paths are platform file paths.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"

class FileHelper {
public:
    // Opens an existing file, or creates it (and its folder).
    static std::unique_ptr<std::fstream> CreateFile(const std::string& dest);
    static bool CopyFile(const std::string& src, const std::string& dest, bool overwrite);
    // The ignore lists are accepted and not consulted.
    static bool CopyDirectoryAllChildren(const std::string& src, std::string dest,
                                         const std::vector<std::string>& ignoreExtensions,
                                         const std::vector<std::string>& ignoreFolders, bool is_cover,
                                         std::function<void(const std::string&)> notify);
    static void WriteTextToFile(const std::string& path, const std::string& text);
    // 0 written, 2 an I/O error (logged), 1 any other error.
    static int WriteBytesToFile(const std::string& path, const uint8_t* bytes, int64_t length);
    // Sum of each file's length / 1024 (rounded down per file); 0 for a missing folder.
    static int GetAllFileSize(const std::string& folder);
    static int64_t GetFileSize(const std::string& path);
    // Like WriteBytesToFile without making the folder; errors are thrown.
    static void CreateAssetbundleFile(const std::string& path, const uint8_t* bytes, int64_t length);
    // Fetches `src` (a URL, "file:///" included) and writes it to `dest`; with `force`, fetches again
    // after each error until one succeeds.
    static engine::Routine CopyStreamingAssetsToFile(std::string src, std::string dest, bool force);
    // Reads the bundle file "<folder>/<name>" (through a file:/// request) and instantiates its
    // main asset, named after it; a bundle that cannot be read or instantiated is logged.
    static engine::Routine LoadAssetbundleFromLocal(std::string folder, std::string name);
    static void DeleteFile(const std::string& folder, const std::string& name);
    static bool DeleteFiles(const std::string& folder, const std::string& name);
    static void DeleteDirctory(const std::string& folder);
    // Deletes every file and sub-folder whose permission bits share none with `filter`.
    static void DeleteAllChild(const std::string& folder, std::filesystem::perms filter);
    static std::string AbsoluteToRelativePath(const std::string& root, const std::string& absolute);
    static std::string GetPathWithoutExtension(const std::string& fullName);
};
