#pragma once

#include <functional>
#include <map>
#include <string>

namespace server {

/// Lets features take part in something shared without its knowing them. A feature defines a constant of a hook's
/// type, with its own name; the functions run in the order of those names, whatever order the linker chose.
template <class Tag, class... Arguments>
class Hook {
public:
    using Function = void (*)(Arguments...);

    Hook(const std::string& feature, Function function) { Functions().emplace(feature, function); }

    static void RunAll(Arguments... arguments) {
        for (const auto& [feature, function] : Functions()) {
            function(arguments...);
        }
    }

private:
    static std::multimap<std::string, Function>& Functions() {
        static std::multimap<std::string, Function> functions;
        return functions;
    }
};

} // namespace server
