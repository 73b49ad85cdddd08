// kolu-stage: headless stage tool.
int main() { return 0; }
