// Linked with the program's resource script: reads its own version record
// and icon group back through the Windows API, under wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An empty vector stands for failure of either the size query or the read, so callers assert that
// it is not empty before querying it.
std::vector<unsigned char> OwnVersionInfo()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    std::vector<unsigned char> block(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data()))
        block.clear();
    return block;
}

// A key that is absent gives "<missing>", so a test can tell it from a key stored with an empty
// value.
std::wstring StringValue(std::vector<unsigned char> &block, const std::wstring &key)
{
    void *value = nullptr;
    UINT length = 0;
    // The table's name is the language and the code page in hexadecimal, 0409 and 04E4, the same
    // pair the translation entry must hold.
    const std::wstring path = L"\\StringFileInfo\\040904E4\\" + key;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length))
        return L"<missing>";
    // A zero length returns an empty string without reading through the pointer.
    return length ? std::wstring(static_cast<const wchar_t *>(value)) : std::wstring();
}

// The keys of the string table in the order they are stored, read from the
// raw resource (VerQueryValue cannot tell the order).
std::vector<std::wstring> StoredKeys()
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));  // RT_VERSION
    const auto *base = static_cast<const unsigned char *>(LockResource(LoadResource(nullptr, found)));
    const DWORD size = SizeofResource(nullptr, found);
    // Blocks start on four-byte boundaries: an offset of 38 becomes 40, while 40 stays 40.
    const auto align = [](std::size_t at) { return (at + 3) & ~std::size_t{3}; };
    // Three WORDs, six bytes in all, precede each block's key: the block's length, its value's
    // length and its type. The key ends with a null character.
    const auto keyOf = [&](std::size_t at) { return std::wstring(reinterpret_cast<const wchar_t *>(base + at + 6)); };
    // The key takes two bytes per character, terminator included. For the 15-character root key at
    // offset 0 that is 6 + 32 = 38, aligned to 40.
    const auto valueStart = [&](std::size_t at) { return align(at + 6 + (keyOf(at).size() + 1) * 2); };
    std::vector<std::wstring> keys;
    // VS_VERSIONINFO -> fixed part -> children: StringFileInfo -> StringTable -> strings.
    std::size_t at = align(valueStart(0) + *reinterpret_cast<const WORD *>(base + 2));
    // Steps over sibling blocks by their own length, which leaves out the padding after them,
    // hence the rounding up.
    while (at < size && keyOf(at) != L"StringFileInfo")
        at = align(at + *reinterpret_cast<const WORD *>(base + at));
    if (at >= size)
        return keys;
    // Only the first string table is looked at; under another name it yields no keys, and the
    // comparison in the test fails.
    const std::size_t table = valueStart(at);
    if (keyOf(table) != L"040904E4")
        return keys;
    const std::size_t tableEnd = table + *reinterpret_cast<const WORD *>(base + table);
    for (std::size_t s = valueStart(table); s < tableEnd; s = align(s + *reinterpret_cast<const WORD *>(base + s)))
        keys.push_back(keyOf(s));
    return keys;
}

TEST(VersionRecord, FixedPart)
{
    auto block = OwnVersionInfo();
    ASSERT_FALSE(block.empty());
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    // The pointer returned lies inside the block, so the block must outlive its use.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 0x40004u);
    EXPECT_EQ(fixed->dwFileType, 1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

TEST(VersionRecord, StringTableAndTranslation)
{
    auto block = OwnVersionInfo();
    ASSERT_FALSE(block.empty());
    const std::vector<std::wstring> keys = {L"Comments",     L"CompanyName",    L"FileDescription", L"FileVersion",
                                            L"InternalName", L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename",
                                            L"ProductName",  L"ProductVersion"};
    for (const auto &key : keys)
        EXPECT_EQ(StringValue(block, key), key == L"FileVersion" ? L"1.0.0.1" : L"");
    // Comparing whole vectors also catches extra keys and a changed order, which the lookups by
    // name cannot see.
    EXPECT_EQ(StoredKeys(), keys);

    WORD *translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length));
    // Four bytes are one pair of WORDs, so exactly one translation is declared.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04E4);
}

TEST(IconGroup, MainIconLoadsAtEverySize)
{
    EXPECT_NE(LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"), nullptr);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // Loaded without LR_SHARED, the icon belongs to the caller and is destroyed below; the one
        // from LoadIconW is shared and must not be.
        HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0);
        EXPECT_NE(icon, nullptr) << size;
        if (icon)
            DestroyIcon(static_cast<HICON>(icon));
    }
    // No application manifest.
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)), nullptr);
}

}  // namespace
