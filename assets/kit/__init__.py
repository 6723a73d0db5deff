"""The kit with which resources are described; docs/resources.md is its guide."""
