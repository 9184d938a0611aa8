#include "win32/wic_picture_decoder.h"

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

using Microsoft::WRL::ComPtr;

// The apartment lasts for the rest of the process. A thread already in one (of either kind)
// can use the codecs as it is.
void joinComApartment() {
    static const HRESULT joined = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)joined;
}

[[noreturn]] void raiseUndecodable(std::string_view name, std::string_view step, HRESULT result) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw RunTimeError(RunTimeFault::PictureNotDecodable,
                       std::string(name) + ", " + std::string(step) + " " + code);
}

void check(HRESULT result, std::string_view name, std::string_view step) {
    if (FAILED(result)) {
        raiseUndecodable(name, step, result);
    }
}

}  // namespace

Surface decodePicture(std::span<const std::byte> encoded, std::string_view name) {
    joinComApartment();
    if (encoded.empty()) {
        raiseUndecodable(name, "LockResource", E_INVALIDARG);
    }
    ComPtr<IWICImagingFactory> factory;
    check(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                             IID_PPV_ARGS(&factory)),
          name, "CoCreateInstance");
    ComPtr<IWICStream> stream;
    check(factory->CreateStream(&stream), name, "CreateStream");
    // The codec only reads the bytes; the interface is older than const.
    check(stream->InitializeFromMemory(
              reinterpret_cast<BYTE*>(const_cast<std::byte*>(encoded.data())),
              static_cast<DWORD>(encoded.size())),
          name, "InitializeFromMemory");
    ComPtr<IWICBitmapDecoder> decoder;
    check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                           &decoder),
          name, "CreateDecoderFromStream");
    ComPtr<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, &frame), name, "GetFrame");
    ComPtr<IWICFormatConverter> converter;
    check(factory->CreateFormatConverter(&converter), name, "CreateFormatConverter");
    // Blue, green, red and a byte to spare: a little-endian 32-bit word of 0x..RRGGBB.
    check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom),
          name, "Initialize");
    UINT width = 0;
    UINT height = 0;
    check(converter->GetSize(&width, &height), name, "GetSize");
    const std::uint64_t rowBytes = std::uint64_t{width} * sizeof(std::uint32_t);
    if (rowBytes * height > UINT_MAX) {
        raiseUndecodable(name, "CopyPixels", E_OUTOFMEMORY);
    }
    Surface surface(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    check(converter->CopyPixels(nullptr, static_cast<UINT>(rowBytes),
                                static_cast<UINT>(rowBytes * height),
                                reinterpret_cast<BYTE*>(surface.data())),
          name, "CopyPixels");
    // The spare byte is whatever the converter put there; a surface's top byte is zero.
    std::uint32_t* pixel = surface.data();
    for (std::size_t i = 0, count = std::size_t{width} * height; i < count; ++i) {
        pixel[i] &= 0x00FFFFFFu;
    }
    return surface;
}

}  // namespace mirenza
