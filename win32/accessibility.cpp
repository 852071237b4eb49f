#include "win32/accessibility.h"

#include "core/window/window_description.h"
#include "win32/control_ids.h"
#include "win32/text.h"

#include <oleacc.h>

#include <string>

namespace resonaut::win32 {
namespace {

// The interface ids, spelled out: a static mingw link resolved the library's
// symbols to the wrong bytes.
constexpr GUID kIUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

bool IsSelf(const VARIANT &child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT ReturnText(const std::wstring &text, BSTR *out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The control a window of the form stands for; the voltage's arrows speak
// for the voltage.
const ControlDescription *DescriptionOf(HWND control)
{
    const int id = GetDlgCtrlID(control);
    return id == kVoltageArrowsId ? &Describe(WindowControl::Voltage) : DescriptionOfId(id);
}

LONG RoleOf(ControlKind kind, bool arrows)
{
    if (arrows)
        return ROLE_SYSTEM_SPINBUTTON;
    switch (kind) {
    case ControlKind::Picture: return ROLE_SYSTEM_GRAPHIC;
    case ControlKind::ValueField:
    case ControlKind::SpinEdit: return ROLE_SYSTEM_TEXT;
    case ControlKind::Label: return ROLE_SYSTEM_STATICTEXT;
    case ControlKind::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case ControlKind::RadioButton: return ROLE_SYSTEM_RADIOBUTTON;
    case ControlKind::Link: break;
    }
    return ROLE_SYSTEM_LINK;
}

// An object over the standard object of its window: every call answered as
// the standard object answers it, but for what a derived object says itself.
class StandardAccessible : public IAccessible {
public:
    StandardAccessible(HWND window, IAccessible *standard) : window_(window), standard_(standard) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **out) override
    {
        if (!out)
            return E_POINTER;
        if (IsEqualGUID(id, kIUnknown) || IsEqualGUID(id, kIDispatch) || IsEqualGUID(id, kIAccessible)) {
            *out = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        // IOleWindow and the like: the standard object's, which knows the window.
        return standard_->QueryInterface(id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *dispIds) override
    {
        return standard_->GetIDsOfNames(id, names, count, locale, dispIds);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS *params,
                                     VARIANT *result, EXCEPINFO *exception, UINT *argument) override
    {
        return standard_->Invoke(member, id, locale, flags, params, result, exception, argument);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override
    {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override
    {
        return standard_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override { return standard_->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override
    {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *child) override
    {
        return standard_->accHitTest(x, y, child);
    }
    // Names and values are the program's to set, not a reader's.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

protected:
    virtual ~StandardAccessible() = default;

    HWND window_;
    IAccessible *standard_;

private:
    LONG references_ = 1;
};

// The answer to WM_GETOBJECT with `object`, which the answer holds.
LRESULT Answer(WPARAM wParam, StandardAccessible *object)
{
    const LRESULT result = LresultFromObject(kIAccessible, wParam, object);
    object->Release();  // the result holds its own reference
    return result;
}

IAccessible *StandardObjectOf(HWND window)
{
    IAccessible *standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, kIAccessible, reinterpret_cast<void **>(&standard))))
        return nullptr;
    return standard;
}

// One control's object: what the standard one cannot know taken from the
// window's description. Calls for the children of the standard object (none
// here) go to it unchanged.
class ControlAccessible final : public StandardAccessible {
public:
    ControlAccessible(HWND control, const ControlDescription &description, IAccessible *standard)
        : StandardAccessible(control, standard), control_(control), description_(description),
          arrows_(GetDlgCtrlID(control) == kVoltageArrowsId)
    {
    }

    // IAccessible: what the window's description says.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!IsSelf(child))
            return standard_->get_accName(child, name);
        if (!IsWindow(control_))
            return E_FAIL;
        return ReturnText(Wide(AccessibleNameOf(description_.control)), name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!IsSelf(child))
            return standard_->get_accRole(child, role);
        if (!role)
            return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = RoleOf(description_.kind, arrows_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (!IsSelf(child))
            return standard_->get_accState(child, state);
        if (!state)
            return E_INVALIDARG;
        if (!IsWindow(control_))
            return E_FAIL;
        VARIANT standard{};
        LONG flags = 0;
        if (SUCCEEDED(standard_->get_accState(child, &standard)) && standard.vt == VT_I4)
            flags = standard.lVal;
        flags &= ~static_cast<LONG>(STATE_SYSTEM_CHECKED | STATE_SYSTEM_INVISIBLE);
        if (description_.kind == ControlKind::RadioButton && SendMessageW(control_, BM_GETCHECK, 0, 0) == BST_CHECKED)
            flags |= STATE_SYSTEM_CHECKED;
        if (!IsWindowVisible(control_))
            flags |= STATE_SYSTEM_INVISIBLE;
        if (description_.kind == ControlKind::Link)
            flags |= STATE_SYSTEM_LINKED;
        if (!TakesFocus(description_.control))
            flags &= ~static_cast<LONG>(STATE_SYSTEM_FOCUSABLE);
        if (description_.kind == ControlKind::Picture || description_.kind == ControlKind::Label)
            flags |= STATE_SYSTEM_READONLY;
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        if (!IsSelf(child))
            return standard_->get_accValue(child, value);
        if (!IsWindow(control_))
            return E_FAIL;
        switch (description_.kind) {
        case ControlKind::ValueField: return ReturnText(WindowText(control_), value);
        case ControlKind::SpinEdit: {
            // The arrows' value is their edit's: the voltage as written.
            HWND edit = arrows_ ? GetDlgItem(GetParent(control_), ControlId(WindowControl::Voltage)) : control_;
            return ReturnText(WindowText(edit), value);
        }
        case ControlKind::Link: return ReturnText(Wide(AccessibleValueOf(description_.control)), value);
        default: break;
        }
        if (value)
            *value = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override
    {
        if (!IsSelf(child))
            return standard_->get_accDescription(child, text);
        if (!IsWindow(control_))
            return E_FAIL;
        if (description_.kind == ControlKind::ValueField || description_.kind == ControlKind::Picture) {
            std::wstring description;
            SendMessageW(control_, kDescriptionMessage, 0, reinterpret_cast<LPARAM>(&description));
            return ReturnText(description, text);
        }
        return ReturnText(Wide(AccessibleDescriptionOf(description_.control)), text);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        if (!IsSelf(child))
            return standard_->get_accDefaultAction(child, action);
        switch (description_.kind) {
        case ControlKind::PushButton: return ReturnText(Wide(Translate("Press")), action);
        case ControlKind::RadioButton: return ReturnText(Wide(Translate("Check")), action);
        case ControlKind::Link: return ReturnText(Wide(Translate("Jump")), action);
        default: break;
        }
        if (action)
            *action = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    // The action runs from the window's own message loop, after the reader's
    // call has returned: it may raise an error dialog.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!IsSelf(child))
            return standard_->accDoDefaultAction(child);
        if (!IsWindow(control_))
            return E_FAIL;
        switch (description_.kind) {
        case ControlKind::PushButton:
        case ControlKind::RadioButton: PostMessageW(control_, BM_CLICK, 0, 0); return S_OK;
        case ControlKind::Link: PostMessageW(control_, kFollowLinkMessage, 0, 0); return S_OK;
        default: break;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    HWND control_;
    const ControlDescription &description_;
    bool arrows_;
};

// A static text read as one, by its text: under wine a plain static reports
// itself as a client area, which readers do not speak as a dialog's text.
class StaticTextAccessible final : public StandardAccessible {
public:
    using StandardAccessible::StandardAccessible;

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!IsSelf(child))
            return standard_->get_accName(child, name);
        return IsWindow(window_) ? ReturnText(WindowText(window_), name) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!IsSelf(child))
            return standard_->get_accRole(child, role);
        if (!role)
            return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_STATICTEXT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (!IsSelf(child))
            return standard_->get_accState(child, state);
        if (!state)
            return E_INVALIDARG;
        state->vt = VT_I4;
        state->lVal = STATE_SYSTEM_READONLY;
        return S_OK;
    }
};

void Announce(DWORD event, HWND control) { NotifyWinEvent(event, control, OBJID_CLIENT, CHILDID_SELF); }

}  // namespace

std::optional<LRESULT> AccessibleObjectFor(HWND control, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return std::nullopt;
    const ControlDescription *description = DescriptionOf(control);
    if (!description)
        return std::nullopt;
    IAccessible *standard = StandardObjectOf(control);
    if (!standard)
        return std::nullopt;
    return Answer(wParam, new ControlAccessible(control, *description, standard));
}

std::optional<LRESULT> StaticTextObjectFor(HWND text, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return std::nullopt;
    IAccessible *standard = StandardObjectOf(text);
    if (!standard)
        return std::nullopt;
    return Answer(wParam, new StaticTextAccessible(text, standard));
}

void AnnounceValueChange(HWND control) { Announce(EVENT_OBJECT_VALUECHANGE, control); }
void AnnounceDescriptionChange(HWND control) { Announce(EVENT_OBJECT_DESCRIPTIONCHANGE, control); }
void AnnounceStateChange(HWND control) { Announce(EVENT_OBJECT_STATECHANGE, control); }

}  // namespace resonaut::win32
