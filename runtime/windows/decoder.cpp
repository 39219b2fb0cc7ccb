#include "runtime/windows/decoder.h"

#include <wincodec.h>
#include <wrl/client.h>

#include "runtime/picture_survey.h"
#include "runtime/windows/check.h"
#include "runtime/windows/file.h"
#include "runtime/windows/picture.h"

namespace runtime {
namespace {

using Microsoft::WRL::ComPtr;

// Keeps COM, and with it the decoders, loaded for as long as it lives.
class Apartment {
 public:
  Apartment() { CheckCom(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  ~Apartment() { CoUninitialize(); }
};

// The decoders' codes have no words that would help a reader.
void CheckDecoding(HRESULT result) {
  if (result == E_OUTOFMEMORY) throw std::bad_alloc();
  if (FAILED(result)) throw Error{kDamagedFile};
}

ComPtr<IWICBitmapSource> OpenFrame(std::string_view file, UINT index) {
  static const Apartment apartment;
  ComPtr<IWICImagingFactory> factory;
  CheckCom(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                            IID_PPV_ARGS(&factory)));

  ComPtr<IWICStream> stream;
  CheckCom(factory->CreateStream(&stream));
  auto* bytes = reinterpret_cast<BYTE*>(const_cast<char*>(file.data()));  // Only ever read.
  CheckCom(stream->InitializeFromMemory(bytes, static_cast<DWORD>(file.size())));

  ComPtr<IWICBitmapDecoder> decoder;
  CheckDecoding(factory->CreateDecoderFromStream(stream.Get(), nullptr,
                                                 WICDecodeMetadataCacheOnDemand, &decoder));
  ComPtr<IWICBitmapFrameDecode> frame;
  CheckDecoding(decoder->GetFrame(index, &frame));

  ComPtr<IWICFormatConverter> converter;
  CheckCom(factory->CreateFormatConverter(&converter));
  CheckDecoding(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                      WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom));
  return converter;
}

}  // namespace

PicturePtr DecodePicture(std::string_view file) {
  const Layout layout = SurveyPicture(file);
  const ComPtr<IWICBitmapSource> frame = OpenFrame(file, layout.frame);

  auto picture = std::make_shared<Picture>(layout.size);
  const int first = layout.offset.y * layout.size.width + layout.offset.x;
  const auto target = picture->Pixels().subspan(static_cast<std::size_t>(first));
  const UINT stride = static_cast<UINT>(layout.size.width) * UINT{sizeof target[0]};
  CheckDecoding(frame->CopyPixels(nullptr, stride, static_cast<UINT>(target.size_bytes()),
                                  reinterpret_cast<BYTE*>(target.data())));
  return picture;
}

PicturePtr ReadPicture(const Setting& path) {
  if (path.value.empty()) return nullptr;
  return Attempt(L"cargar la imagen " + path.Describe(),
                 [&] { return DecodePicture(ReadBytes(path.value)); });
}

}  // namespace runtime
