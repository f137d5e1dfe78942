#include "accessibility.h"

#include <initguid.h>
#include <objbase.h>
#include <oleacc.h>

#include "text.h"

namespace parubo::win32 {

namespace {

// The system's annotation service, made when a screen reader is running
// (Narrator and the others say so through SPI_GETSCREENREADER); none
// before, or where the system has no such service. COM is loaded only then:
// loading it costs every start a good part of a second under Wine.
IAccPropServices* annotations() {
    static IAccPropServices* services = nullptr;
    static bool tried = false;
    if (tried) return services;
    BOOL screen_reader = FALSE;
    SystemParametersInfoW(SPI_GETSCREENREADER, 0, &screen_reader, 0);
    if (!screen_reader) return nullptr;
    tried = true;
    HMODULE ole = LoadLibraryW(L"ole32.dll");
    if (!ole) return nullptr;
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    using Create = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    auto initialize = reinterpret_cast<Initialize>(reinterpret_cast<void*>(GetProcAddress(ole, "CoInitializeEx")));
    auto create = reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(ole, "CoCreateInstance")));
    if (!initialize || !create || FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
        return nullptr;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services))))
        services = nullptr;
    return services;
}

void annotate(IAccPropServices* services, HWND control, const MSAAPROPID& property, const std::string& value) {
    if (value.empty()) {
        services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 const_cast<MSAAPROPID*>(&property), 1);
        return;
    }
    std::wstring text = widen(value);
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, text.data());
}

}  // namespace

void describe_controls(FormWindow& window, const behaviour::WindowState& state) {
    IAccPropServices* services = annotations();
    if (!services) return;
    for (const auto& [name, s] : state.controls) {
        HWND control = window.control(name);
        if (!control) continue;
        // Only changes reach the service.
        auto [place, is_new] = window.described.try_emplace(name);
        auto& [given_name, given_description] = place->second;
        if (is_new || given_name != s.accessible_name) annotate(services, control, PROPID_ACC_NAME, s.accessible_name);
        if (is_new || given_description != s.accessible_description)
            annotate(services, control, PROPID_ACC_DESCRIPTION, s.accessible_description);
        given_name = s.accessible_name;
        given_description = s.accessible_description;
    }
}

}  // namespace parubo::win32
