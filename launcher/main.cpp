#include "launcher/formulario.h"
#include "runtime/run.h"

int main() {
  return runtime::Run(launcher::kFormularioDesign.title,
                      [] { return std::make_unique<launcher::formulario>(); });
}
