#pragma once

#include "engine/text/Alignment.h"
#include "foundation/Engine.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace DialogParameter {

enum class ResultType { Yes, No, Ok };

struct OpenParameter;

/// A window's answer. A window with more to say derives its own record from it.
struct CloseParameter {
    ResultType Result = ResultType::Yes;
};

} // namespace DialogParameter

/// What a dialog is opened with or answers: any record, or nothing. Copies share the record.
class DialogValue {
public:
    DialogValue() = default;
    DialogValue(std::nullptr_t) {}

    template <class Record>
        requires(!std::is_same_v<Record, DialogValue>)
    DialogValue(Record record) : m_Type(&typeid(Record)) {
        const auto held = std::make_shared<Record>(std::move(record));
        if constexpr (std::is_base_of_v<DialogParameter::OpenParameter, Record>) m_AsOpen = held.get();
        if constexpr (std::is_base_of_v<DialogParameter::CloseParameter, Record>) m_AsClose = held.get();
        m_Record = held;
    }

    explicit operator bool() const { return m_Record != nullptr; }

    /// The record, or null when it is of another type. The two records of DialogParameter also match what derives
    /// from them.
    template <class Record>
    const Record* As() const {
        if constexpr (std::is_same_v<Record, DialogParameter::OpenParameter>) return m_AsOpen;
        if constexpr (std::is_same_v<Record, DialogParameter::CloseParameter>) return m_AsClose;
        return m_Type && *m_Type == typeid(Record) ? static_cast<const Record*>(m_Record.get()) : nullptr;
    }

    /// No, unless this is a close record that says otherwise.
    DialogParameter::ResultType Result() const {
        return m_AsClose ? m_AsClose->Result : DialogParameter::ResultType::No;
    }

    bool IsYes() const { return Result() == DialogParameter::ResultType::Yes; }

private:
    std::shared_ptr<const void> m_Record;
    const std::type_info* m_Type = nullptr;
    const DialogParameter::OpenParameter* m_AsOpen = nullptr;
    const DialogParameter::CloseParameter* m_AsClose = nullptr;
};

namespace DialogParameter {

/// The open argument of a window.
struct OpenParameter {
    std::string Title{};
    std::string Description{};
    Ref<RectTransform> CustomObject{};
    /// The window's own record, which its SetCustomParam receives.
    DialogValue CustomParameter{};
    Alignment textAnchor = Alignment::UpperCenter;
};

/// The usual open argument: the window's own record, and perhaps a title and a description.
inline OpenParameter With(DialogValue custom, std::string title = {}, std::string description = {}) {
    return {.Title = std::move(title), .Description = std::move(description), .CustomParameter = std::move(custom)};
}

/// The window's own record in an open argument, whether it came alone or inside the usual one; null when the argument
/// holds no record of that type.
template <class Record>
const Record* RecordOf(const DialogValue& arg) {
    if (const auto* open = arg.As<OpenParameter>()) return open->CustomParameter.As<Record>();
    return arg.As<Record>();
}

} // namespace DialogParameter
