/*
 * Starts a detached thread that samples CPU and memory into one snapshot, asks the optional
 * temperature source, reduces the readings with menu_bar_texts_from and hands the texts to the
 * sink. The sink and source are moved into that thread and called only from it, never from the
 * caller's thread.
 */
#include "tray/metrics_updater.hpp"

#include <chrono>
#include <thread>

#include "platform/system_info.hpp"

namespace vornix {

void spawn_metrics_updater(MenuBarTextSink set_texts, TemperatureSource temperature) {
  std::thread([set_texts = std::move(set_texts), temperature = std::move(temperature)] {
    SystemSnapshot snapshot = new_snapshot();
    // CPU usage is measured between two refreshes of the same snapshot: prime it first.
    refresh_cpu_usage(snapshot);
    // The pause gives the first CPU measurement a non-zero interval between refreshes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (;;) {
      refresh_cpu_usage(snapshot);
      refresh_memory(snapshot);
      // An empty function counts as no temperature, the same as one returning nullopt.
      const std::optional<double> temp = temperature ? temperature() : std::nullopt;
      set_texts(menu_bar_texts_from(snapshot.cpu_usage, snapshot.memory.used_bytes, snapshot.memory.total_bytes,
                                    temp));
      std::this_thread::sleep_for(std::chrono::seconds(2));
    }
  }).detach();
}

}  // namespace vornix
