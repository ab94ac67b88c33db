#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/instance.h"

// Requests a module when it is built. Its one child, once that has arrived, is the module's main timeline.
class Loader final : public Instance {
public:
    Loader(Clip& parent, std::string_view module);

    Kind kind() const override { return Kind::Loader; }
    const std::string& request() const { return module; }

private:
    void leftDisplay() override;

    bool liesInsideItsModule() const;
    void arrive(std::shared_ptr<const Symbol> layout);

    const std::string module;
    std::shared_ptr<Loader*> address = std::make_shared<Loader*>(this);  // the load in flight holds it weakly
};
