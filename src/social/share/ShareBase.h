#pragma once

#include "foundation/Engine.h"

/// Shares a text or an address through a social service's web share link, which the system's link handler opens.
/// The base shares nothing; each service overrides what it offers.
class ShareBase : public Component {
public:
    enum class Category { DEFAULT };

    virtual bool Share(const std::string& name, const std::string& description, const std::string& caption);
    virtual bool ShareURL(const std::string& title, const std::string& url);
    virtual std::string GetName() const { return "Q7(仮)"; }
    virtual std::string GetDescription(Category category, const std::vector<std::string>& args) const;
    virtual std::string GetCaption() const { return "みんなも一緒に遊ぼう！"; }
    virtual std::string GetPictureURL(Category category, const std::vector<std::string>& args) const;
    virtual std::string GetOfficialURL() const { return "http://"; }

protected:
    /// "SCHEME://" and the service's host, which is the setting KEY, else FALLBACK.
    static std::string Endpoint(const char* scheme, const char* key, const char* fallback);
    /// Opens the link, and reports true whatever the handler made of it.
    static bool Open(const std::string& link);

private:
    DESCRIBED;
};

class ShareTwitter : public ShareBase {
public:
    bool Share(const std::string& name, const std::string& description, const std::string& caption) override;
    bool ShareURL(const std::string& title, const std::string& url) override;

    std::string m_HashTag = "Q7";

private:
    DESCRIBED;
};

class ShareLine : public ShareBase {
public:
    bool Share(const std::string& name, const std::string& description, const std::string& caption) override;
    bool ShareURL(const std::string& title, const std::string& url) override;

private:
    DESCRIBED;
};

class ShareFacebook : public ShareBase {
public:
    bool ShareURL(const std::string& title, const std::string& url) override;

private:
    DESCRIBED;
};

class ShareGooglePlus : public ShareBase {
public:
    bool ShareURL(const std::string& title, const std::string& url) override;

private:
    DESCRIBED;
};
