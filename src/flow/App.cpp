#include "flow/App.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace mirel {
namespace {

class App final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        view().setDesignSize({1663, 768});
        director().replaceScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { director().stop(); }
    void applicationWillEnterForeground() override { director().restart(); }
};

} // namespace

std::unique_ptr<Application> createApplication()
{
    return std::make_unique<App>();
}

} // namespace mirel
