#include "foundation/qmlib/www/WWWUploadTasks.h"

#include "engine/text/LineBreaking.h"
#include "engine/util/Digest.h"

namespace QMLib {
namespace {

constexpr auto FormType = "application/x-www-form-urlencoded";

HttpRequest Upload(std::string uri, std::string type, std::string body) {
    return {.url = std::move(uri), .body = std::move(body), .headers = {{"Content-type", std::move(type)}}};
}

HttpRequest Multipart(std::string uri, const std::vector<FormSection>& sections) {
    // No data holds its own digest.
    std::string allData;
    for (const FormSection& section : sections) {
        allData += section.data;
    }
    const std::string boundary = Digest::Sha1Hex(allData);

    std::string body;
    for (const FormSection& section : sections) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + EscapeURL(section.name) + '"';
        if (!section.fileName.empty()) body += "; filename=\"" + EscapeURL(section.fileName) + '"';
        body += "\r\n\r\n" + section.data + "\r\n";
    }
    return Upload(std::move(uri), "multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n");
}

} // namespace

// The phrase marks of our texts are for drawing only, and stay behind.
std::string EscapeURL(std::string_view text) {
    std::string escaped;
    for (const char byte : WithoutPhraseMarks(text)) {
        const bool isPlain =
            std::isalnum(static_cast<unsigned char>(byte)) || std::string_view("-._~").find(byte) != text.npos;
        escaped += isPlain ? std::string(1, byte) : '%' + Digest::Hex({&byte, 1});
    }
    return escaped;
}

HttpRequest WWWPostTask::FormPost(std::string uri, const FormFields& formFields) {
    std::string body;
    for (const auto& [key, value] : formFields) {
        body += (body.empty() ? "" : "&") + EscapeURL(key) + '=' + EscapeURL(value);
    }
    return Upload(std::move(uri), FormType, body);
}

WWWPostTask::WWWPostTask(std::string uri, const std::vector<FormSection>& formSections)
    : WWWTask(Multipart(std::move(uri), formSections)) {}

WWWPostTask::WWWPostTask(std::string uri, const FormFields& formFields)
    : WWWTask(FormPost(std::move(uri), formFields)) {}

WWWPostTask::WWWPostTask(std::string uri, const std::string& body)
    : WWWTask(Upload(std::move(uri), FormType, EscapeURL(body))) {}

WWWPostTask::WWWPostTask(std::string uri, const Value& json)
    : WWWTask(Upload(std::move(uri), "application/json", WithoutPhraseMarks(json.Dump()))) {}

WWWPutTask::WWWPutTask(std::string uri, std::string data)
    : WWWTask(Upload(std::move(uri), "application/octet-stream", std::move(data))) {
    request->method = "PUT";
}

} // namespace QMLib
