// What Explorer's Properties and the compatibility layer read from the files users get: the
// version information names the product, its makers and the star catalogue's credit, each
// manifest declares DPI awareness, so that the system does not enlarge the windows blurred, and
// the installer and the uninstaller show Mirenza's icon.
//   file_identity_test MIRENZA.SCR MIRENZA-SETUP.EXE UNINSTALL.EXE
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "mirenza_version.h"

namespace {

std::vector<std::wstring> files;

struct Translation {
    WORD language;
    WORD codePage;
};

std::vector<unsigned char> versionInformation(const std::wstring& file) {
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), nullptr);
    std::vector<unsigned char> data(size);
    if (size == 0 || !::GetFileVersionInfoW(file.c_str(), 0, size, data.data())) {
        data.clear();
    }
    return data;
}

// The language and code page of the file's first StringFileInfo block.
std::optional<Translation> translationOf(const std::vector<unsigned char>& data) {
    Translation* translation = nullptr;
    UINT length = 0;
    if (data.empty() ||
        !::VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                          reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(Translation)) {
        return std::nullopt;
    }
    return *translation;
}

// A value of the file's first StringFileInfo block, in the language its Translation names.
std::optional<std::wstring> versionString(const std::wstring& file, const std::wstring& name) {
    std::vector<unsigned char> data = versionInformation(file);
    const std::optional<Translation> translation = translationOf(data);
    if (!translation) {
        return std::nullopt;
    }
    UINT length = 0;
    wchar_t path[128];
    std::swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language,
                  translation->codePage, name.c_str());
    wchar_t* value = nullptr;
    if (!::VerQueryValueW(data.data(), path, reinterpret_cast<void**>(&value), &length) ||
        length == 0) {
        return std::nullopt;
    }
    return std::wstring(value);
}

std::optional<std::string> manifest(const std::wstring& file) {
    const HMODULE module = ::LoadLibraryExW(
        file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        const HGLOBAL loaded = ::LoadResource(module, resource);
        const auto* bytes = static_cast<const char*>(::LockResource(loaded));
        if (bytes != nullptr) {
            text.emplace(bytes, ::SizeofResource(module, resource));
        }
    }
    ::FreeLibrary(module);
    return text;
}

BOOL CALLBACK collectIcon(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR images) {
    if (const HRSRC resource = ::FindResourceW(module, name, type)) {
        const auto* bytes =
            static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
        if (bytes != nullptr) {
            reinterpret_cast<std::vector<std::string>*>(images)->emplace_back(
                bytes, ::SizeofResource(module, resource));
        }
    }
    return TRUE;
}

// The images of every icon in the file, each as its resource's bytes.
std::vector<std::string> iconImages(const std::wstring& file) {
    std::vector<std::string> images;
    const HMODULE module = ::LoadLibraryExW(
        file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module != nullptr) {
        ::EnumResourceNamesW(module, RT_ICON, collectIcon, reinterpret_cast<LONG_PTR>(&images));
        ::FreeLibrary(module);
    }
    return images;
}

std::wstring toWide(const char* text) {
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

TEST(FileIdentity, VersionInformationNamesProductMakersAndCatalogue) {
    ASSERT_GE(files.size(), 2u);
    for (const std::wstring& file : files) {
        SCOPED_TRACE(std::string(file.begin(), file.end()));
        EXPECT_EQ(versionString(file, L"ProductName"), L"Mirenza");
        EXPECT_EQ(versionString(file, L"ProductVersion"), toWide(MIRENZA_VERSION_TEXT));
        EXPECT_EQ(versionString(file, L"LegalCopyright"), toWide(MIRENZA_COPYRIGHT));
        EXPECT_EQ(versionString(file, L"Comments"), toWide(MIRENZA_CATALOGUE_CREDIT));
    }
}

// Mirenza.scr, the installer and the uninstaller, in this order: each says what it is and who
// made it, in a block for every language, since the texts are the same in all.
TEST(FileIdentity, EachFileSaysWhatItIsAndWhoMadeItForEveryLanguage) {
    ASSERT_EQ(files.size(), 3u);
    const wchar_t* const descriptions[] = {L"Mirenza screen saver",
                                           L"Mirenza screen saver installer",
                                           L"Mirenza screen saver uninstaller"};
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(std::string(files[i].begin(), files[i].end()));
        EXPECT_EQ(versionString(files[i], L"FileDescription"), descriptions[i]);
        EXPECT_EQ(versionString(files[i], L"CompanyName"), toWide(MIRENZA_PUBLISHER));
        const std::optional<Translation> translation = translationOf(versionInformation(files[i]));
        ASSERT_TRUE(translation.has_value());
        EXPECT_EQ(translation->language, 0) << "a block marked for one language";
    }
}

TEST(FileIdentity, ManifestDeclaresDpiAwareness) {
    for (const std::wstring& file : files) {
        SCOPED_TRACE(std::string(file.begin(), file.end()));
        const std::optional<std::string> text = manifest(file);
        ASSERT_TRUE(text.has_value());
        const auto aware = text->find("<dpiAware");
        ASSERT_NE(aware, std::string::npos) << *text;
        const auto value = text->find('>', aware);
        ASSERT_NE(value, std::string::npos);
        // "true" and "true/pm" both keep the system from enlarging the windows.
        EXPECT_EQ(text->compare(value + 1, 4, "true"), 0) << *text;
    }
}

// The first file is Mirenza.scr; every other one carries its icon's images.
TEST(FileIdentity, IconIsMirenzas) {
    ASSERT_GE(files.size(), 2u);
    const std::vector<std::string> mirenza = iconImages(files.front());
    ASSERT_FALSE(mirenza.empty());
    for (std::size_t i = 1; i < files.size(); ++i) {
        SCOPED_TRACE(std::string(files[i].begin(), files[i].end()));
        const std::vector<std::string> images = iconImages(files[i]);
        for (const std::string& image : mirenza) {
            EXPECT_NE(std::find(images.begin(), images.end(), image), images.end())
                << "an image of " << image.size() << " bytes is missing among " << images.size();
        }
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    files.assign(argv + 1, argv + argc);
    return RUN_ALL_TESTS();
}
