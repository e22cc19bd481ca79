#pragma once

#include "foundation/qmlib/www/WWWTask.h"

namespace QMLib {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// A part of a multipart form.
struct FormSection {
    std::string name;
    std::string data;
    /// Empty for a plain field.
    std::string fileName;
};

/// Writes all but letters, digits and "-._~" as %XX.
std::string EscapeURL(std::string_view text);

class WWWPostTask : public WWWTask {
public:
    WWWPostTask(std::string uri, const std::vector<FormSection>& formSections);
    WWWPostTask(std::string uri, const FormFields& formFields);
    WWWPostTask(std::string uri, const std::string& body);
    WWWPostTask(std::string uri, const Value& json);

    static HttpRequest FormPost(std::string uri, const FormFields& formFields);
};

class WWWPutTask : public WWWTask {
public:
    WWWPutTask(std::string uri, std::string data);
};

} // namespace QMLib
